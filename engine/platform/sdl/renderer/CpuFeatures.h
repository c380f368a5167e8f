#pragma once
// Which vector instructions the processor the painter runs on has, asked once: the pixel loops
// take their eight-at-a-time paths only where it has them.

namespace engine {

inline bool HasAvx2() {
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace engine
