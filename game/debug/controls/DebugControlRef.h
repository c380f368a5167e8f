#pragma once
// The handle of one debug button: ids count up from 1 in registration order and are never
// reused; id 0 (`Invalid`) means no button, which is what every call gets outside development
// builds.

#include <compare>
#include <cstddef>
#include <functional>

namespace game::KaltoDebugUtils {

struct DebugControlRef {
    static const DebugControlRef Invalid;

    int id = 0;

    friend auto operator<=>(const DebugControlRef&, const DebugControlRef&) = default;
};

inline constexpr DebugControlRef DebugControlRef::Invalid{0};

}  // namespace game::KaltoDebugUtils

template <>
struct std::hash<game::KaltoDebugUtils::DebugControlRef> {
    size_t operator()(const game::KaltoDebugUtils::DebugControlRef& reference) const noexcept {
        return std::hash<int>{}(reference.id);
    }
};
