#pragma once
// One troop card of the catalogue: its unit kind on each side, unlock and upgrade prices, and the
// battle values (cooldown, damage base, health) both unit kinds share.
//
// Data assets are plain objects owned by the asset store (content::Assets) for the whole run;
// links between them are non-owning raw pointers, and nothing changes them after loading.

#include <string>

namespace game {

class CharacterSO;

class TroopSO {
public:
    std::string name;
    CharacterSO* copCharacter = nullptr;
    CharacterSO* proCharacter = nullptr;
    int unlockTargetPoint = 0;
    int baseCost = 0;
    int turnAmount = 0;  // own-side turns a squad rests after it fired
    int baseDamage = 0;
    int damageIncreaseAmount = 0;
    int baseHP = 0;
    int hpIncreaseAmount = 0;
};

}  // namespace game
