#pragma once
// One row of the rarity table: a rarity, its relative draw weight and how often it may be drawn
// between two resets.

#include "game/battle/data/Rarity.h"

namespace game {

struct RarityEntry {
    Rarity rarity = Rarity::Common;
    float weight = 0.0f;
    int maxCount = 2;
};

}  // namespace game
