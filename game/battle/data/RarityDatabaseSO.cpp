#include "game/battle/data/RarityDatabaseSO.h"

#include "engine/core/Random.h"

namespace game {

void RarityDatabaseSO::ResetCounts() {
    rarityCounts.clear();
    for (const RarityEntry& entry : rarities) rarityCounts[entry.rarity] = 0;
}

// A rarity that was never reset reads as not drawn yet, so a draw before the first reset still works.
int RarityDatabaseSO::CountOf(Rarity rarity) const {
    auto found = rarityCounts.find(rarity);
    return found != rarityCounts.end() ? found->second : 0;
}

Rarity RarityDatabaseSO::GetRandomRarity() {
    std::vector<const RarityEntry*> candidates;
    for (const RarityEntry& entry : rarities) {
        if (CountOf(entry.rarity) < entry.maxCount) candidates.push_back(&entry);
    }
    if (candidates.empty()) return rarities.empty() ? Rarity::Common : rarities.front().rarity;

    float totalWeight = 0.0f;
    for (const RarityEntry* candidate : candidates) totalWeight += candidate->weight;
    if (totalWeight <= 0.0f) return candidates.front()->rarity;

    float roll = engine::Random::value() * totalWeight;
    for (const RarityEntry* candidate : candidates) {
        if (roll < candidate->weight) {
            rarityCounts[candidate->rarity] = CountOf(candidate->rarity) + 1;
            return candidate->rarity;
        }
        roll -= candidate->weight;
    }
    // The roll landed on the very top of the range (or rounding ate the last step).
    return candidates.front()->rarity;
}

}  // namespace game
