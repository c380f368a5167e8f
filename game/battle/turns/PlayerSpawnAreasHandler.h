#pragma once
// The player's spawn areas as the scene lists them, for what concerns all of them at once. At
// the start of every player turn it asks each area whether it can act (a resting area shows its
// cooldown as it answers): when one can, the select hint opens; when none can, the turn passes
// to the opposing side 2 s later, unless the turn cycle stops first. A scene singleton of the
// battle scene.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class PlayerCharacterAreaController;

class PlayerSpawnAreasHandler : public MonoSingleton<PlayerSpawnAreasHandler> {
public:
    static constexpr float PASS_SECONDS = 2.0f;

    std::vector<engine::Ref<PlayerCharacterAreaController>> characterAreaControllers;

    void Start() override;
    void OnDestroy() override;

    // Closes the select button of every listed area.
    void ClosedCharacterAreasSelectedButtons();
    // Passes the turn 2 s from now.
    void WaitAndSetEnemyTurn();
    // Drops every pass still waiting.
    void CancelPass();

private:
    void OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount);
    engine::Routine WaitRoutine();

    engine::Ref<GameTurnManager> turnEvents_;
};

}  // namespace game
