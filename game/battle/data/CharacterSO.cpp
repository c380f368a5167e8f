/*
 * Picks one of the asset's three stored unit amounts by rarity and returns it as it stands,
 * without clamping.
 */
#include "game/battle/data/CharacterSO.h"

namespace game {

int CharacterSO::GetSpawnAmount(Rarity rarity) const {
    switch (rarity) {
        case Rarity::Common:
            return commonAmount;
        case Rarity::Uncommon:
            return uncommonAmount;
        case Rarity::Rare:
            return rareAmount;
    }
    return 0;
}

}  // namespace game
