/*
 * Runs the opposing turn as a coroutine started by the turn manager's event. WaitRoutine picks a
 * shooter from the registered areas and a target from the player's occupied ones, then hands the
 * aim point to the shooter, which carries the shot on. The same area list serves the nearest-area
 * search and CancelTurn, so the loops over it test an entry before using it.
 */
#include "game/battle/opponent/EnemyShootHandler.h"

#include "engine/math/VectorMath.h"
#include "game/battle/areas/BaseCharacterArea.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/bullets/AreaTriggerController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/turns/FightManager.h"
#include "game/framework/utilities/KaltoListExtensions.h"

namespace game {

namespace {

// Opposing shots aim at the player area's hit box.
engine::Transform& AimPointOf(BaseCharacterArea& area) {
    // Tries the trigger's own collider first, then a box collider under the trigger, and falls
    // back on the area itself, so a shot has a point to aim at even without a trigger.
    auto* trigger = area.gameObject().GetComponentInChildren<AreaTriggerController>();
    if (trigger && trigger->cldr) return trigger->cldr->transform();
    if (trigger) {
        if (auto* box = trigger->gameObject().GetComponentInChildren<engine::BoxCollider>())
            return box->transform();
    }
    return area.transform();
}

}  // namespace

void EnemyShootHandler::Start() {
    // Keeping this reference lets OnDestroy unsubscribe from the same manager, whatever the
    // singleton holds by then.
    turnEvents_ = GameTurnManager::instance;
    if (turnEvents_) turnEvents_->TurnChangedEvent.AddListener(this, &EnemyShootHandler::OnTurnChanged);
}

void EnemyShootHandler::OnDestroy() {
    if (turnEvents_) turnEvents_->TurnChangedEvent.RemoveListener(this, &EnemyShootHandler::OnTurnChanged);
}

void EnemyShootHandler::AddEnemyAreaController(EnemyCharacterAreaController* enemyCharacterArea) {
    enemyCharacterAreas.emplace_back(enemyCharacterArea);
}

EnemyCharacterAreaController* EnemyShootHandler::GetNearestEnemyArea(const engine::Transform& tr) const {
    EnemyCharacterAreaController* nearest = nullptr;
    float nearestDistance = 0.0f;
    const engine::Vector3 from = tr.position();
    for (const auto& area : enemyCharacterAreas) {
        if (!area || area->GetOwnedCharsCount() == 0) continue;
        // Squared distances rank as true ones do (9 < 16 as 3 < 4), so no root is taken.
        const float distance = engine::SqrMagnitude(area->transform().position() - from);
        if (!nearest || distance < nearestDistance) {
            nearest = area.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Each streak ends the other: two misses and then a hit leave missCount 0 and hitCount 1.
void EnemyShootHandler::AddMissCount() {
    missCount += 1;
    hitCount = 0;
}

void EnemyShootHandler::AddHitCount() {
    missCount = 0;
    hitCount += 1;
}

void EnemyShootHandler::OnTurnChanged(GameTurnManager::TurnType turnType, int) {
    if (turnType == GameTurnManager::TurnType::Enemy) StartCoroutine(WaitRoutine());
}

void EnemyShootHandler::CancelTurn() {
    // The handler runs no other routine.
    StopAllCoroutines();
    for (const auto& area : enemyCharacterAreas) {
        if (area) area->CancelShot();
    }
}

engine::Routine EnemyShootHandler::WaitRoutine() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Reorders the member list itself, which can also change which area wins a tie in
    // GetNearestEnemyArea.
    KaltoListExtensions::Shuffle(enemyCharacterAreas);
    engine::Ref<EnemyCharacterAreaController> shooter;
    for (const auto& area : enemyCharacterAreas) {
        // Without a break a later match replaces an earlier one: the order C (ready), B (not
        // ready), A (ready) yields A. The shuffle makes that a random choice.
        if (area && area->isAvaiableForShooting) shooter = area;
    }
    if (!shooter) {
        // CancelTurn stops the routine during this wait, so a cancelled turn is not passed on as
        // well.
        co_await engine::Seconds{PASS_SECONDS};
        if (GameTurnManager::instance) GameTurnManager::instance->ChangedTurn();
        co_return;
    }

    std::vector<engine::Ref<BaseCharacterArea>> targets;
    if (CharacterPlaceHandler::instance)
        targets = CharacterPlaceHandler::instance->GetCharacterAreasHasCharacter();
    if (targets.empty()) {
        // Nothing left to shoot at: the player's side is counted out and the round ends.
        if (FightManager::instance) FightManager::instance->DecreasePlayerCharacterCount();
        co_return;
    }
    KaltoListExtensions::Shuffle(targets);
    BaseCharacterArea& target = *targets.front();
    const bool isVehicle = target.characterSO && target.characterSO->isVehicle;
    shooter->SelectAreaForShooting(engine::Ref<engine::Transform>(&AimPointOf(target)), isVehicle);
}

}  // namespace game
