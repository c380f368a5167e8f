#pragma once
// How the console writes a count: the number up to 99, "99+" from 100 on.

#include <string>

namespace game::KaltoDebugUtils {

inline constexpr int MAX_SHOWN_STACK_COUNT = 99;

inline std::string StackCountText(int count) {
    return count > MAX_SHOWN_STACK_COUNT ? std::to_string(MAX_SHOWN_STACK_COUNT) + "+"
                                         : std::to_string(count);
}

}  // namespace game::KaltoDebugUtils
