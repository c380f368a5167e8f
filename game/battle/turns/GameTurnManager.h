#pragma once
// Whose turn it is and how many turns the round has had. A round's first turn starts 4 s after
// both sides report their lineups placed (the round-start routine, started once per round);
// every later change goes through ChangedTurn, which announces it with TurnChangedEvent.
// StopTurnCycle ends the cycle: at every round's end and when the level is over. While no cycle
// runs (turn None) ChangedTurn does nothing, so a late pass or countdown cannot start one; only
// the next round-start routine does. A scene singleton of the battle scene.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class SectionManager;

class GameTurnManager : public MonoSingleton<GameTurnManager> {
public:
    enum class TurnType : int { None = 0, Player = 1, Enemy = 2 };

    static constexpr float ROUND_BANNER_SECONDS = 4.0f;
    static constexpr const char* IGNORED_CHANGE_LINE =
        "GameTurnManager: no turn cycle is running; the turn change is ignored";

    // Handlers receive the turn count before it is held at maxTurnCount.
    engine::Event<TurnType, int> TurnChangedEvent;
    int maxTurnCount = 1;
    TurnType currentTurn = TurnType::None;
    bool isPlayerReadyToFight = false;
    bool isEnemyReadyToFight = false;
    int turnCount = 0;

    void Start() override;
    void OnDestroy() override;

    // Passes the turn to the other side. Ignored (one log line) while no turn cycle runs.
    void ChangedTurn();
    void PlayerReadyToFight();
    void EnemyReadyToFight();
    // Starts the round-start routine when both sides are ready; once per round, however often
    // the sides report.
    void IsEveryoneReadyToFight();
    TurnType GetCurrentTurn() const { return currentTurn; }
    bool IsReachedMaximumTurn() const { return turnCount >= maxTurnCount; }

    // Ends the turn cycle at once: cancels the round-start routine, the 4 s turn change after a
    // volley, both sides' 2 s passes and the opposing aim and shot, and closes the select and
    // drag hints; then the turn is None with count 0, both sides are unready, and (None, 0) is
    // announced, which switches the aim, the shot timer and the select buttons off. Afterwards ChangedTurn is
    // ignored until both sides report ready again. Runs at every RoundFinishedEvent; the level's end calls it
    // so that nothing moves behind the result.
    void StopTurnCycle();

private:
    engine::Routine ReadyToFightRoutine();
    void GiveTurn();
    void OnRoundFinished();

    engine::Ref<SectionManager> roundEvents_;
    engine::Coroutine readyRoutine_;
    bool isRoundStarting_ = false;  // the round-start routine of this round has been started
};

}  // namespace game
