/*
 * Compares the player's points with a troop's target: reaching it exactly unlocks, while null and
 * the placeholder stay locked.
 */
#include "game/home/troops/TroopUnlockManager.h"

#include "game/battle/data/TroopSO.h"
#include "game/home/leaderboard/LeaderboardManager.h"

namespace game {

bool TroopUnlockManager::IsUnlocked(const TroopSO* troopSO) const {
    if (!troopSO || troopSO == fakeTroop) return false;
    return LeaderboardManager::GetPlayerPoint() >= troopSO->unlockTargetPoint;
}

}  // namespace game
