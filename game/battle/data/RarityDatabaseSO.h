#pragma once
// The rarity table and its capped, weighted draw. The draw counts are run-time state of the asset
// and are never saved.
//
// Data assets are plain objects owned by the asset store (content::Assets) for the whole run;
// links between them are non-owning raw pointers.

#include <map>
#include <string>
#include <vector>

#include "game/battle/data/Rarity.h"
#include "game/battle/data/RarityEntry.h"

namespace game {

class RarityDatabaseSO {
public:
    std::string name;
    std::vector<RarityEntry> rarities;  // in draw order
    std::map<Rarity, int> rarityCounts;

    // Every listed rarity starts again at 0 draws.
    void ResetCounts();

    // Draws among the entries still below their cap, by weight. With no entry left it returns the
    // first entry's rarity (Common for an empty table) without counting it.
    Rarity GetRandomRarity();

private:
    int CountOf(Rarity rarity) const;
};

}  // namespace game
