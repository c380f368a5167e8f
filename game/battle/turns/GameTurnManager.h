#pragma once
// Whose turn it is and how many turns the round has had. A round's first turn starts once both
// sides report their lineups placed; every later change goes through ChangedTurn, which
// announces it with TurnChangedEvent. The end of a round resets the cycle and announces
// (None, 0). A scene singleton of the battle scene.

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

    // Handlers receive the turn count before it is held at maxTurnCount.
    engine::Event<TurnType, int> TurnChangedEvent;
    int maxTurnCount = 1;
    TurnType currentTurn = TurnType::None;
    bool isPlayerReadyToFight = false;
    bool isEnemyReadyToFight = false;
    int turnCount = 0;

    void Start() override;
    void OnDestroy() override;

    void ChangedTurn();
    void PlayerReadyToFight();
    void EnemyReadyToFight();
    // Starts the round when both sides are ready; each call while they are starts it again.
    void IsEveryoneReadyToFight();
    TurnType GetCurrentTurn() const { return currentTurn; }
    bool IsReachedMaximumTurn() const { return turnCount >= maxTurnCount; }

private:
    engine::Routine ReadyToFightRoutine();
    void OnRoundFinished();

    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
