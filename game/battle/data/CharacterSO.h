#pragma once
// One unit kind: what a troop fields on one side, its look, its bullet and how many units a card
// of each rarity brings.
//
// Data assets are plain objects owned by the asset store (content::Assets) for the whole run;
// links between them are non-owning raw pointers, and nothing changes them after loading.

#include <string>

#include "engine/core/Prefab.h"
#include "game/battle/data/Rarity.h"

namespace game {

class BulletSO;
class TroopSO;

class CharacterSO {
public:
    std::string name;
    TroopSO* OwnedTroopSO = nullptr;
    engine::Prefab visualTemplate;   // bound by content from visualTemplateName
    std::string visualTemplateName;  // the object template the data names
    BulletSO* bulletSO = nullptr;
    std::string charSprite;      // sprite name
    std::string charHeadSprite;  // sprite name
    bool isVehicle = false;
    bool isLineerShooting = false;
    std::string charName;
    int commonAmount = 0;
    int uncommonAmount = 0;
    int rareAmount = 0;
    int spawnPositionSpacing = 0;

    // Units one card of this rarity brings; 0 for a value outside the enumeration.
    int GetSpawnAmount(Rarity rarity) const;
};

}  // namespace game
