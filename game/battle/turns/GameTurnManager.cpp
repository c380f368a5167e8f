#include "game/battle/turns/GameTurnManager.h"

#include "engine/core/Random.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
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
            } else {
                currentTurn = TurnType::Enemy;
                ShowView(CameraManager::CamType::Enemy);
            }
            break;
    }
    TurnChangedEvent.Raise(currentTurn, turnCount);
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
    if (isPlayerReadyToFight && isEnemyReadyToFight) StartCoroutine(ReadyToFightRoutine());
}

engine::Routine GameTurnManager::ReadyToFightRoutine() {
    ShowView(CameraManager::CamType::Area);
    if (EnemySelectionPopupUp::instance) EnemySelectionPopupUp::instance->Hide();
    if (CharacterSellectionPopup::instance) CharacterSellectionPopup::instance->ClosePlayerReadyText();
    co_await engine::Seconds{ROUND_BANNER_SECONDS};
    ChangedTurn();
}

void GameTurnManager::OnRoundFinished() {
    turnCount = 0;
    currentTurn = TurnType::None;
    isPlayerReadyToFight = false;
    isEnemyReadyToFight = false;
    TurnChangedEvent.Raise(TurnType::None, 0);
}

}  // namespace game
