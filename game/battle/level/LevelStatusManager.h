#pragma once
// The level table of the battle scene and the player's progress through it: levels are played in
// table order; once the saved index is past the table, a level drawn when the scene is created.

#include <string>
#include <vector>

#include "game/battle/data/TroopSO.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/resources/ResourceType.h"
#include "game/framework/save/ValueDatabase.h"

namespace game {

class LevelStatusManager : public MonoSingleton<LevelStatusManager> {
public:
    // One opposing group: `spawnCount` units of the troop's kind for the side the player did not
    // choose, placed in the opposing area `spawnAreaIndex`.
    struct OpponentInfo {
        TroopSO* troopSO = nullptr;  // non-owning; assets live for the whole run
        int spawnCount = 0;
        int spawnAreaIndex = 0;
    };

    struct Reward {
        int amount = 0;
        ResourceType type = ResourceType::Gold;  // always paid as gold
    };

    // One authored level.
    struct LevelInfo {
        int sceneBuildIndex = 0;
        int playerPoint = 0;  // leaderboard points for a win
        std::vector<OpponentInfo> FirstOpponentSpawnInfo;
        std::vector<OpponentInfo> SecondOpponentSpawnInfo;
        std::vector<OpponentInfo> ThirdOpponentSpawnInfo;
        std::vector<float> groupDamagePercentage;  // one share per opposing area, -1..1
        float missChance = 0.0f;
        int maxMissCount = 0;
        int maxHitCount = 0;
        std::vector<Reward> winRewards;   // element 0 is paid
        std::vector<Reward> failRewards;  // element 0 is paid
    };

    static inline const std::string COMPLETED_KEY = "CompletedLevelIndex";
    static inline const std::string LEVEL_KEY = "Level_Index";

    // Each instance reads the file anew on first use.
    ValueDatabase<int> level{"level", SavedRange(0)};  // an index and a count
    std::vector<LevelInfo> levelInfos;                 // set by the scene before the creation step
    int randomLevel = 0;

    void Awake() override;

    // The saved next level while it is inside the table, else `randomLevel`.
    int GetCurrentLevelIndex();
    // A copy of the current level; an empty level when the table is empty.
    LevelInfo GetCurrentLevelInfo();
    // The number of levels won.
    int GetCurrentLevel();
    // Records a win of the current level.
    void LevelCompleted();
};

}  // namespace game
