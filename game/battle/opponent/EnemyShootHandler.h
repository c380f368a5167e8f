#pragma once
// Plays the opposing side's turn. Two frames into it, among its shuffled areas the last one that
// may act fires at a random occupied player area; with none that may act the turn passes 2 s
// later, and with no occupied player area the player's side is counted out instead. It keeps the
// side's hit and miss streaks for the whole battle and finds the opposing area nearest to a
// guided bullet. A scene singleton of the battle scene; the areas register on their first frame.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class EnemyCharacterAreaController;

class EnemyShootHandler : public MonoSingleton<EnemyShootHandler> {
public:
    static constexpr float PASS_SECONDS = 2.0f;

    std::vector<engine::Ref<EnemyCharacterAreaController>> enemyCharacterAreas;
    int missCount = 0;  // shots aimed to miss in a row
    int hitCount = 0;   // shots aimed to hit in a row

    void Start() override;
    void OnDestroy() override;

    void AddEnemyAreaController(EnemyCharacterAreaController* enemyCharacterArea);
    // The area with units nearest to `tr` (3-D), the earlier listed on a tie; none without units.
    EnemyCharacterAreaController* GetNearestEnemyArea(const engine::Transform& tr) const;
    void AddMissCount();
    void AddHitCount();
    int GetTotalMissCount() const { return missCount; }
    int GetTotalHitCount() const { return hitCount; }
    // Drops the turn being played: its pass, and every area's aim and shot.
    void CancelTurn();

private:
    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount);
    engine::Routine WaitRoutine();

    engine::Ref<GameTurnManager> turnEvents_;
};

}  // namespace game
