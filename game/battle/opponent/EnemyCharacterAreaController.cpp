#include "game/battle/opponent/EnemyCharacterAreaController.h"

#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"

namespace game {

void EnemyCharacterAreaController::Start() {
    BaseCharacterArea::Start();
    if (LevelStatusManager::instance) {
        const LevelStatusManager::LevelInfo level = LevelStatusManager::instance->GetCurrentLevelInfo();
        misschance = level.missChance;
        maxHitCount = level.maxHitCount;
        maxMissCount = level.maxMissCount;
    }
    roundStart_ = SectionManager::instance;
    if (roundStart_)
        roundStart_->RoundStartEvent.AddListener(this, &EnemyCharacterAreaController::OnRoundStartEvent);
}

void EnemyCharacterAreaController::OnDestroy() {
    BaseCharacterArea::OnDestroy();
    if (roundStart_) {
        roundStart_->RoundStartEvent.RemoveListener(this, &EnemyCharacterAreaController::OnRoundStartEvent);
    }
}

void EnemyCharacterAreaController::OnRoundStartEvent() {
    if (savedOwnedChars.characterSO && EnemyCharacterSpawner::instance) {
        EnemyCharacterSpawner::instance->SpawnCharacterForLoadAgain(savedOwnedChars.characterSO,
                                                                    savedOwnedChars.charCount, this);
    }
    isAvaiableForShooting = true;
    isSelected = false;
}

void EnemyCharacterAreaController::SetCharacterOnArea(CharacterSO* charSO) {
    characterSO = charSO;
    waitTurnCount = charSO && charSO->OwnedTroopSO ? charSO->OwnedTroopSO->turnAmount : 0;
}

bool EnemyCharacterAreaController::HasLiveUnits() const {
    return EnemyCharacterSpawner::instance && characterSO &&
           !EnemyCharacterSpawner::instance->GetCharControllers(characterSO).empty();
}

void EnemyCharacterAreaController::ComputeRoundDamage() {
    if (!CharacterPlaceHandler::instance) return;
    float total = 0.0f;
    int troops = 0;
    for (const auto& area : CharacterPlaceHandler::instance->GetCharacterAreasHasCharacter()) {
        if (!area || !area->characterSO || !area->characterSO->OwnedTroopSO) continue;
        total += float(area->characterSO->OwnedTroopSO->baseDamage);
        troops += 1;
    }
    // Without an occupied player area the value is never used: the opposing turn ends the round.
    if (troops == 0) return;
    const float mean = total / float(troops);
    damage = mean + mean * damagePercantage;
}

void EnemyCharacterAreaController::OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount) {
    if (turnType == GameTurnManager::TurnType::None || !characterSO) return;
    if (turnCount == 1) ComputeRoundDamage();
    if (turnType != GameTurnManager::TurnType::Enemy) return;
    if (CanCharacterAct()) {
        HideCooldownPanel();
        isAvaiableForShooting = true;
        isSelected = false;
        return;
    }
    isAvaiableForShooting = false;
    if (HasLiveUnits()) {
        selectedTurnCount += 1;
    } else {
        HideCooldownPanel();
    }
}

bool EnemyCharacterAreaController::CanCharacterAct() {
    if (!HasLiveUnits()) return false;
    if (!isSelected || selectedTurnCount >= waitTurnCount) return true;
    ShowCooldown(waitTurnCount - selectedTurnCount);
    return false;
}

}  // namespace game
