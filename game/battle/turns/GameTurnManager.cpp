/*
 * Runs a round's turn cycle as a small state machine. Both ready flags together start the
 * round-start routine, which shows the banner, waits and gives the first turn from None by a
 * random draw. After that each change flips between Player and Enemy, moves the camera and raises
 * the event. Stopping the cycle cancels the pending turn changes, resets the state and announces
 * None; both flags must then be set anew before the next cycle.
 */
#include "game/battle/turns/GameTurnManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/hud/RoundInfoPanelController.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/opponent/EnemyShootHandler.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/turns/PlayerSpawnAreasHandler.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

namespace {

void ShowView(CameraManager::CamType view) {
    if (CameraManager::instance) CameraManager::instance->SetCam(view);
}

}  // namespace

void GameTurnManager::Start() {
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &GameTurnManager::OnRoundFinished);
}

void GameTurnManager::OnDestroy() {
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &GameTurnManager::OnRoundFinished);
}

void GameTurnManager::ChangedTurn() {
    if (currentTurn == TurnType::None) {
        engine::Log::Info(IGNORED_CHANGE_LINE);
        return;
    }
    GiveTurn();
}

void GameTurnManager::GiveTurn() {
    // Counted before the switch, so a round's first turn is number 1.
    turnCount += 1;
    switch (currentTurn) {
        case TurnType::Enemy:
            currentTurn = TurnType::Player;
            ShowView(CameraManager::CamType::Selection);
            break;
        case TurnType::Player:
            currentTurn = TurnType::Enemy;
            ShowView(CameraManager::CamType::Enemy);
            break;
        case TurnType::None:
            // Exactly one half goes to the opposing side.
            if (engine::Random::value() > 0.5f) {
                currentTurn = TurnType::Player;
                ShowView(CameraManager::CamType::Selection);
                if (GameplayUIInfoPanelController::instance)
                    GameplayUIInfoPanelController::instance->OpenSelectPanel();
            } else {
                currentTurn = TurnType::Enemy;
                ShowView(CameraManager::CamType::Enemy);
            }
            break;
    }
    if (TurnUIManager::instance) TurnUIManager::instance->SetTurnFill(turnCount, maxTurnCount);
    TurnChangedEvent.Raise(currentTurn, turnCount);
    // Held only after the display and the handlers have seen the raw number: with a maximum of 10,
    // the next turn goes out as 11 and is then stored as 10.
    if (turnCount > maxTurnCount) turnCount = maxTurnCount;
}

void GameTurnManager::PlayerReadyToFight() {
    isPlayerReadyToFight = true;
    IsEveryoneReadyToFight();
}

void GameTurnManager::EnemyReadyToFight() {
    isEnemyReadyToFight = true;
    IsEveryoneReadyToFight();
}

void GameTurnManager::IsEveryoneReadyToFight() {
    // isRoundStarting_ stays set after the routine has ended and is cleared only by StopTurnCycle,
    // so a repeated report in mid-round starts nothing.
    if (!isPlayerReadyToFight || !isEnemyReadyToFight || isRoundStarting_) return;
    isRoundStarting_ = true;
    readyRoutine_ = StartCoroutine(ReadyToFightRoutine());
}

engine::Routine GameTurnManager::ReadyToFightRoutine() {
    if (RoundInfoPanelController::instance) RoundInfoPanelController::instance->OpenRoundInfoPanel();
    if (TurnUIManager::instance) TurnUIManager::instance->ShowPanel();
    ShowView(CameraManager::CamType::Area);
    if (EnemySelectionPopupUp::instance) EnemySelectionPopupUp::instance->Hide();
    if (CharacterSellectionPopup::instance) CharacterSellectionPopup::instance->ClosePlayerReadyText();
    co_await engine::Seconds{ROUND_BANNER_SECONDS};
    if (RoundInfoPanelController::instance) RoundInfoPanelController::instance->CloseRoundInfoPanel();
    // Called directly because the turn is still None here, which ChangedTurn would ignore.
    GiveTurn();
}

void GameTurnManager::StopTurnCycle() {
    // A routine left waiting here would give a turn after the cycle had ended.
    StopCoroutine(readyRoutine_);
    isRoundStarting_ = false;
    if (ShootManager::instance) ShootManager::instance->CancelTurnChange();
    if (PlayerSpawnAreasHandler::instance) PlayerSpawnAreasHandler::instance->CancelPass();
    if (EnemyShootHandler::instance) EnemyShootHandler::instance->CancelTurn();
    // No hint of a turn stays up behind the result.
    if (GameplayUIInfoPanelController::instance) {
        GameplayUIInfoPanelController::instance->ClosedSelectPanel();
        GameplayUIInfoPanelController::instance->ClosedDragShootPanel();
    }

    // Reset before the event is raised, so handlers that ask for the current turn already read
    // None and a count of 0.
    turnCount = 0;
    currentTurn = TurnType::None;
    isPlayerReadyToFight = false;
    isEnemyReadyToFight = false;
    TurnChangedEvent.Raise(TurnType::None, 0);
}

void GameTurnManager::OnRoundFinished() {
    StopTurnCycle();
}

}  // namespace game
