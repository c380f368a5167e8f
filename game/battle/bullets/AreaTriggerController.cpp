#include "game/battle/bullets/AreaTriggerController.h"

#include "game/battle/areas/BaseCharacterArea.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/CharacterSpawnPointHandler.h"

namespace game {

void AreaTriggerController::Start() {
    roundEvents_ = SectionManager::instance;
    if (roundEvents_)
        roundEvents_->RoundFinishedEvent.AddListener(this, &AreaTriggerController::OnRoundFinished);
}

void AreaTriggerController::OnDestroy() {
    if (roundEvents_) {
        roundEvents_->RoundFinishedEvent.RemoveListener(this, &AreaTriggerController::OnRoundFinished);
    }
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &AreaTriggerController::OnTurnChanged);
}

void AreaTriggerController::Initilaize(CharacterSO* character, bool isEnemyArea) {
    baseCharacterArea =
        engine::Ref<BaseCharacterArea>(gameObject().GetComponentInParent<BaseCharacterArea>());
    characterSpawnPointHandler = engine::Ref<CharacterSpawnPointHandler>(
        gameObject().GetComponentInParent<CharacterSpawnPointHandler>());
    characterSO = character;
    isEnemyAreaTrigger = isEnemyArea;
    // One subscription per round, however many times units are placed: the round's end removes it.
    if (turnEvents_) return;
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &AreaTriggerController::OnTurnChanged);
}

void AreaTriggerController::OnTurnChanged(GameTurnManager::TurnType turnType, int) {
    if (turnType == GameTurnManager::TurnType::None || isAlreadyChanged) return;
    isAlreadyChanged = true;
    totalCharsCount = baseCharacterArea ? baseCharacterArea->GetOwnedCharsCount() : 0;

    float fill = 0.0f;
    if (characterSpawnPointHandler) {
        const int points = characterSpawnPointHandler->width * characterSpawnPointHandler->height;
        if (points > 0) fill = float(characterSpawnPointHandler->spawnCount) / float(points);
    }
    const bool vehicle = characterSO && characterSO->isVehicle;
    if (Trigger) {
        Trigger->transform().SetLocalScale({Remap(fill), vehicle ? VEHICLE_HEIGHT : FOOT_HEIGHT, 1.0f});
    }
    cldr = engine::Ref<engine::BoxCollider>(gameObject().GetComponentInChildren<engine::BoxCollider>());
}

void AreaTriggerController::OnRoundFinished() {
    totalCharsCount = 0;
    characterSO = nullptr;
    if (turnEvents_)
        turnEvents_->TurnChangedEvent.RemoveListener(this, &AreaTriggerController::OnTurnChanged);
    turnEvents_.Reset();
    characterSpawnPointHandler.Reset();
    isAlreadyChanged = false;
}

}  // namespace game
