#pragma once
// The amount a level's end pays: the first reward of the list, or 0 (with one error line) for a
// level authored without one.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/level/LevelStatusManager.h"

namespace game {

inline int FirstRewardAmount(const std::vector<LevelStatusManager::Reward>& rewards,
                             const std::string& list) {
    if (rewards.empty()) {
        engine::Log::Error("The level has no " + list + "; 0 gold is paid");
        return 0;
    }
    return rewards.front().amount;
}

}  // namespace game
