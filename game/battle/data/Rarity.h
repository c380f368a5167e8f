#pragma once
// The rarity of a dealt troop card; it sets how many units the card brings.

#include <array>

#include "game/framework/utilities/EnumValues.h"

namespace game {

enum class Rarity : int { Common = 0, Uncommon = 1, Rare = 2 };

template <>
struct EnumValues<Rarity> {
    static constexpr std::array values{Rarity::Common, Rarity::Uncommon, Rarity::Rare};
};

}  // namespace game
