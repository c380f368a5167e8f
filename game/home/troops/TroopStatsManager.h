#pragma once
// Troop levels, kept per troop asset name in the store "troopLevel" (level 1 when absent,
// nothing stored before the first upgrade), and the figures a level gives: the price of the
// next upgrade and the damage and health shown in the home scene. The battle reads the troops'
// base values, not these. Static: the store lives for the whole run once loaded.

#include "game/framework/save/ValueDatabase.h"

namespace game {

class TroopSO;

class TroopStatsManager {
public:
    static constexpr int DEFAULT_LEVEL = 1;

    static inline ValueDatabase<int> troopLevel{"troopLevel", SavedRange(DEFAULT_LEVEL)};

    static int GetLevel(const TroopSO* troopSO);
    // Stores the next level, written at once.
    static void SetLevel(const TroopSO* troopSO);
    // baseCost x level.
    static int GetCost(const TroopSO* troopSO);
    // baseDamage + damageIncreaseAmount x (level - 1).
    static int GetDamage(const TroopSO* troopSO);
    // baseHP + hpIncreaseAmount x (level - 1).
    static int GetHP(const TroopSO* troopSO);

    // Tests: forget the store in memory so the next use reads the current data folder.
    static void ResetForTests();
};

}  // namespace game
