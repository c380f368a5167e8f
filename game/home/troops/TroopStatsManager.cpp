/*
 * Derives a troop's upgrade price, damage and health from one stored number, its level, read
 * afresh on each call, so a new level shows in the next figure asked for. A null troop reads as
 * the default level, costs and stats of 0, and is never stored.
 */
#include "game/home/troops/TroopStatsManager.h"

#include "engine/math/Saturating.h"
#include "game/battle/data/TroopSO.h"

namespace game {

namespace {

// base + increase x (level - 1), stopping at the int limits for a level however high.
int LevelledStat(int base, int increase, int level) {
    // Level 1 adds nothing; base 10 with increase 3 at level 4 gives 10 + 3 x 3 = 19.
    return engine::SaturatingAdd(base, engine::SaturatingMultiply(increase, level - 1));
}

}  // namespace

int TroopStatsManager::GetLevel(const TroopSO* troopSO) {
    if (!troopSO) return DEFAULT_LEVEL;
    return troopLevel.Get(troopSO->name, DEFAULT_LEVEL);
}

void TroopStatsManager::SetLevel(const TroopSO* troopSO) {
    if (!troopSO) return;
    // A troop with no entry reads as 1, so its first upgrade stores 2.
    troopLevel.Set(troopSO->name, engine::SaturatingAdd(GetLevel(troopSO), 1));
}

int TroopStatsManager::GetCost(const TroopSO* troopSO) {
    return troopSO ? engine::SaturatingMultiply(troopSO->baseCost, GetLevel(troopSO)) : 0;
}

int TroopStatsManager::GetDamage(const TroopSO* troopSO) {
    return troopSO ? LevelledStat(troopSO->baseDamage, troopSO->damageIncreaseAmount, GetLevel(troopSO)) : 0;
}

int TroopStatsManager::GetHP(const TroopSO* troopSO) {
    return troopSO ? LevelledStat(troopSO->baseHP, troopSO->hpIncreaseAmount, GetLevel(troopSO)) : 0;
}

void TroopStatsManager::ResetForTests() {
    troopLevel.Unload();
}

}  // namespace game
