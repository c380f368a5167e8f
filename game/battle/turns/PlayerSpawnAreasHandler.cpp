/*
 * Decides at each player turn whether the player can act. The turn event leads to a question to
 * every listed area; one yes opens the select hint, none starts a wait that ends in ChangedTurn on
 * the turn manager. That call raises the event again for the other side, which gets no answer
 * here.
 */
#include "game/battle/turns/PlayerSpawnAreasHandler.h"

#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"

namespace game {

void PlayerSpawnAreasHandler::Start() {
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &PlayerSpawnAreasHandler::OnTurnChanged);
}

void PlayerSpawnAreasHandler::OnDestroy() {
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &PlayerSpawnAreasHandler::OnTurnChanged);
}

void PlayerSpawnAreasHandler::ClosedCharacterAreasSelectedButtons() {
    for (const auto& area : characterAreaControllers) {
        if (area) area->ClosedSelectButton();
    }
}

void PlayerSpawnAreasHandler::OnTurnChanged(GameTurnManager::TurnType turnType, int) {
    // The None announced when the cycle stops ends here too, so it opens no hint and starts no
    // pass.
    if (turnType != GameTurnManager::TurnType::Player) return;
    bool anyCanAct = false;
    // Every area answers: a resting one shows its cooldown as it does.
    for (const auto& area : characterAreaControllers) {
        if (area && area->CanCharacterAct()) anyCanAct = true;
    }
    if (!anyCanAct) {
        WaitAndSetEnemyTurn();
        return;
    }
    if (GameplayUIInfoPanelController::instance) GameplayUIInfoPanelController::instance->OpenSelectPanel();
}

// Each call starts a wait of its own, and with it a turn change of its own.
void PlayerSpawnAreasHandler::WaitAndSetEnemyTurn() {
    StartCoroutine(WaitRoutine());
}

void PlayerSpawnAreasHandler::CancelPass() {
    // The handler runs no other routine.
    StopAllCoroutines();
}

engine::Routine PlayerSpawnAreasHandler::WaitRoutine() {
    co_await engine::Seconds{PASS_SECONDS};
    if (GameTurnManager::instance) GameTurnManager::instance->ChangedTurn();
}

}  // namespace game
