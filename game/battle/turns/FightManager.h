#pragma once
// The live units of each side and the number of the round being fought (1 to 3). Spawners count
// every placed unit up, deaths count it down and update the turn display. A decrease that leaves
// a side at 0 reports the round 0.5 s later to SectionManager.ShowPanel (after the display's bar
// animation, which marks the lost round). Each report belongs to the round its wait started in:
// the first report of a round to arrive decides it; later ones, and those of a round already
// over, are dropped with one log line. The end of a round clears both counts and moves to the
// next round. A scene singleton of the battle scene.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class SectionManager;

class FightManager : public MonoSingleton<FightManager> {
public:
    static constexpr float REPORT_DELAY = 0.5f;
    static constexpr const char* DROPPED_REPORT_LINE = "FightManager: the round was already decided; ";

    int playerCharacterCount = 0;
    int enemyCharacterCount = 0;
    int FightCount = 1;

    void Start() override;
    void OnDestroy() override;

    void IncreasePlayerCharacterCount() { playerCharacterCount += 1; }
    void IncreaseEnemyCharacterCount() { enemyCharacterCount += 1; }
    // A count never stays below 0; every decrease that leaves it at 0 starts its own report.
    void DecreasePlayerCharacterCount();
    void DecreaseEnemyCharacterCount();

private:
    engine::Routine ShowRoutine(bool isPlayerLoosing, int round);
    void OnRoundFinished();

    engine::Ref<SectionManager> roundEvents_;
    int decidedRound_ = 0;  // the last round a report decided
};

}  // namespace game
