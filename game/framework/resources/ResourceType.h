#pragma once
// The game's currencies. The member name is a counter's key in the "Resources" store.

#include <string_view>

namespace game {

enum class ResourceType : int { Gold = 0 };

// The member name, e.g. "Gold"; empty for a value that names no member.
constexpr std::string_view ResourceTypeName(ResourceType type) {
    switch (type) {
        case ResourceType::Gold:
            return "Gold";
    }
    return {};
}

}  // namespace game
