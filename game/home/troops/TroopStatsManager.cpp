/*
 * Looks up a troop's level under its asset name and derives price, damage and health from it by
 * linear formulas. A null troop reads as level 1 with figures of 0, and upgrading it does nothing.
 */
#include "game/home/troops/TroopStatsManager.h"

#include "game/battle/data/TroopSO.h"

namespace game {

int TroopStatsManager::GetLevel(const TroopSO* troopSO) {
    if (!troopSO) return DEFAULT_LEVEL;
    return troopLevel.Get(troopSO->name, DEFAULT_LEVEL);
}

void TroopStatsManager::SetLevel(const TroopSO* troopSO) {
    if (!troopSO) return;
    // A troop with no entry reads as level 1, so its first upgrade stores 2.
    troopLevel.Set(troopSO->name, GetLevel(troopSO) + 1);
}

int TroopStatsManager::GetCost(const TroopSO* troopSO) {
    return troopSO ? troopSO->baseCost * GetLevel(troopSO) : 0;
}

int TroopStatsManager::GetDamage(const TroopSO* troopSO) {
    // With base 10 and increase 3, level 1 gives 10 and level 4 gives 10 + 3 x 3 = 19.
    return troopSO ? troopSO->baseDamage + troopSO->damageIncreaseAmount * (GetLevel(troopSO) - 1) : 0;
}

int TroopStatsManager::GetHP(const TroopSO* troopSO) {
    return troopSO ? troopSO->baseHP + troopSO->hpIncreaseAmount * (GetLevel(troopSO) - 1) : 0;
}

void TroopStatsManager::ResetForTests() {
    troopLevel = ValueDatabase<int>("troopLevel");
}

}  // namespace game
