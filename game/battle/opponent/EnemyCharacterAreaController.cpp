/*
 * Plays one opposing area through a round: damage is worked out at turn 1, each opposing turn
 * decides whether the area may fire, and SelectAreaForShooting starts the volley coroutine.
 * ShootRoutine fixes one aim point and apex through AimShot, waits out the aim, then has FireFrom
 * launch a bullet for each unit still able to fire. `isSelected` and `selectedTurnCount` carry the
 * rest after a shot from turn to turn, while `squad_` and `shot_` let CancelShot undo an aim
 * halfway. A troop has to be bound by SetCharacterOnArea first, since turn changes are ignored
 * without one.
 */
#include "game/battle/opponent/EnemyCharacterAreaController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/characters/CharacterVisualController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/data/TroopSO.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/opponent/EnemyShootHandler.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

void EnemyCharacterAreaController::Start() {
    BaseCharacterArea::Start();
    if (EnemyShootHandler::instance) EnemyShootHandler::instance->AddEnemyAreaController(this);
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
    // A new round lifts the rest, so an area that fired late in the last one may act at once.
    isAvaiableForShooting = true;
    isSelected = false;
}

void EnemyCharacterAreaController::SetCharacterOnArea(CharacterSO* charSO) {
    characterSO = charSO;
    waitTurnCount = charSO && charSO->OwnedTroopSO ? charSO->OwnedTroopSO->turnAmount : 0;
}

// The lookup goes by CharacterSO alone, so two areas bound to the same one see the same units.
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
    const float mean = troops > 0 ? total / float(troops) : 0.0f;
    // Troops with base damage 10 and 20 have a mean of 15; a share of 0.2 makes it 18, and -1
    // brings it to 0.
    damage = mean + mean * damagePercantage;
}

void EnemyCharacterAreaController::OnTurnChanged(GameTurnManager::TurnType turnType, int turnCount) {
    if (turnType == GameTurnManager::TurnType::None || !characterSO) return;
    // Comes before the test for the opposing turn, so the damage is ready whichever side opens the
    // round.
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
        // Counted after CanCharacterAct has shown the turns left. With a wait of 2, the two
        // opposing turns after a shot show 2 and 1, and on the third 2 >= 2 lets the area fire.
        selectedTurnCount += 1;
    } else {
        HideCooldownPanel();
    }
}

// More than a query: a resting area also gets its cooldown shown from here. While `isSelected` is
// false the area is ready whatever the turn count says.
bool EnemyCharacterAreaController::CanCharacterAct() {
    if (!HasLiveUnits()) return false;
    if (!isSelected || selectedTurnCount >= waitTurnCount) return true;
    ShowCooldown(waitTurnCount - selectedTurnCount);
    return false;
}

void EnemyCharacterAreaController::SelectAreaForShooting(engine::Ref<engine::Transform> targetArea,
                                                         bool isVehicle) {
    isSelected = true;
    // An earlier routine shares `squad_` and `aimPoint_`, so it must end before the new one writes
    // them.
    StopCoroutine(shot_);
    shot_ = StartCoroutine(ShootRoutine(std::move(targetArea), isVehicle));
}

void EnemyCharacterAreaController::AimShot(const engine::Transform& targetArea) {
    EnemyShootHandler* side = EnemyShootHandler::instance.Get();
    const int hits = side ? side->hitCount : 0;
    const int misses = side ? side->missCount : 0;
    const float drawn = engine::Random::value();
    // With a limit of 2, a hitCount of 3 forces the roll to 0, which misses at any chance above 0;
    // a chance of 0 still hits. Too many misses force a roll of 1, which is a hit for any chance
    // up to 1. The hit limit is tested first and wins if both are passed.
    const float roll = hits > maxHitCount ? 0.0f : (misses > maxMissCount ? 1.0f : drawn);

    std::vector<engine::Transform*> points;
    for (const auto& point : missTargets) {
        if (point) points.push_back(point.Get());
    }
    // Without a point to miss at, the shot is aimed, and counted, as a hit.
    const bool miss = roll < misschance && !points.empty();
    if (miss) {
        if (side) side->AddMissCount();
        // Empty references were left out above, so whichever index is drawn leads to a usable
        // point.
        aimPoint_ = points[size_t(engine::Random::Range(0, int(points.size())))]->position();
        maxHeight = float(engine::Random::Range(MISS_HEIGHT_MIN, MISS_HEIGHT_END));
        engine::Log::Info(MISS_LINE);
    } else {
        if (side) side->AddHitCount();
        aimPoint_ = targetArea.position();
        maxHeight = float(engine::Random::Range(HIT_HEIGHT_MIN, HIT_HEIGHT_END));
        engine::Log::Info(HIT_LINE);
    }
    if (Target) Target->SetPosition(aimPoint_);
}

engine::Routine EnemyCharacterAreaController::ShootRoutine(engine::Ref<engine::Transform> targetArea,
                                                           bool isVehicle) {
    EnemyCharacterSpawner* spawner = EnemyCharacterSpawner::instance.Get();
    if (CameraManager::instance) CameraManager::instance->SetDragCam(dragCamTarget, true);
    if (spawner) spawner->SetOtherCharacterBlackForNotSelected(characterSO);
    selectedTurnCount = 0;
    AimShot(targetArea ? *targetArea : transform());
    // Kept as a member so that CancelShot can reach the units during the aim, and as references
    // because a unit may be gone before the volley.
    squad_ = spawner ? spawner->GetCharControllers(characterSO) : std::vector<engine::Ref<CharController>>{};
    for (const auto& unit : squad_) {
        if (unit && unit->characterVisual) unit->characterVisual->SetDragAnim();
    }
    co_await engine::Seconds{AIM_SECONDS};

    if (CameraManager::instance) {
        CameraManager::instance->SetBulletCamOffset(false);
        CameraManager::instance->SetCam(CameraManager::CamType::Bullet);
    }
    // The countdown to the turn change runs whether or not anyone is left to fire.
    if (ShootManager::instance) ShootManager::instance->ActivateBulletCamTarget();
    for (const auto& unit : squad_) FireFrom(unit, isVehicle);
    // Emptied once fired, so a CancelShot during the wait below leaves the animation of the units
    // that fired alone.
    squad_.clear();
    if (EnemyCharacterSpawner::instance) EnemyCharacterSpawner::instance->SetAllCharacterMaterialToNormal();
    co_await engine::Seconds{AFTER_SHOT_SECONDS};
}

void EnemyCharacterAreaController::FireFrom(const engine::Ref<CharController>& unit, bool isVehicle) {
    // A unit killed by a stray bullet during the aim does not fire.
    if (!unit || !unit->IsAlive() || !unit->characterSO) return;
    BulletSO* bulletSO = unit->characterSO->bulletSO;
    if (!bulletSO || !bulletSO->bulletTemplate) {
        engine::Log::Error("EnemyCharacterAreaController: " + unit->characterSO->name +
                           " has no bullet to fire");
        return;
    }
    CharacterVisualController* visual = unit->characterVisual.Get();
    const engine::Vector3 standing = unit->transform().position();
    // Only x comes from the aim point; z is the unit's own, so units at z -1, 0 and 1 fire side by
    // side along near-parallel lanes instead of meeting at one spot.
    const engine::Vector3 aim{aimPoint_.x, isVehicle ? VEHICLE_AIM_HEIGHT : FOOT_AIM_HEIGHT, standing.z};
    const engine::Vector3 origin =
        visual && visual->bulletSpawnPos ? visual->bulletSpawnPos->position() : standing;
    const engine::Vector3 velocity = CalculateVelocity(aim, origin, maxHeight);
    engine::GameObject& object =
        engine::Instantiate(bulletSO->bulletTemplate, origin, engine::QUATERNION_IDENTITY);
    auto* bullet = object.GetComponent<BulletController>();
    if (!bullet) {
        engine::Log::Error("EnemyCharacterAreaController: the template of " + bulletSO->name +
                           " carries no BulletController");
        // Without its controller the new object could not be launched and would be left lying in
        // the scene.
        engine::Object::Destroy(object);
        return;
    }
    if (ShootManager::instance) ShootManager::instance->AddBullet(bullet);
    // One factor between 0.98 and 1.02 scales the whole velocity: the launch direction holds, but
    // flight time and landing spot vary a little from unit to unit.
    const float spread = engine::Random::Range(1.0f - SPEED_SPREAD, 1.0f + SPEED_SPREAD);
    if (visual) visual->SetShootAnim();
    bullet->InitilaizeBullet(bulletSO, false, velocity * spread, damage);
}

void EnemyCharacterAreaController::CancelShot() {
    if (!shot_.IsRunning()) return;
    StopCoroutine(shot_);
    for (const auto& unit : squad_) {
        if (unit && unit->characterVisual) unit->characterVisual->SetIdleAnim();
    }
    squad_.clear();
    if (EnemyCharacterSpawner::instance) EnemyCharacterSpawner::instance->SetAllCharacterMaterialToNormal();
}

engine::Vector3 EnemyCharacterAreaController::CalculateVelocity(engine::Vector3 target,
                                                                engine::Vector3 origin, float height) {
    const float g = std::fabs(engine::Physics::gravity.y);
    // Both terms of the flight time below divide by g, so near-zero gravity has to leave here.
    if (g < MIN_GRAVITY) return (target - origin) / STRAIGHT_FLIGHT_SECONDS;
    const float rise = target.y - origin.y;
    // An apex below the target would leave no way down to it.
    const float apex = std::max({height, rise, MIN_APEX_HEIGHT});
    const float vy = std::sqrt(2.0f * g * apex);
    // The fall from the apex to the target plus the climb to the apex. With g 10, an apex of 5 and
    // a target level with the muzzle, vy is 10 and the time 1 + 1 = 2 s, so a target 20 away needs
    // 10 across. The apex is at least `rise`, which keeps the root real, and at least
    // MIN_APEX_HEIGHT, which keeps the time above 0.
    const float time = std::sqrt(2.0f * (apex - rise) / g) + vy / g;
    return {(target.x - origin.x) / time, vy, (target.z - origin.z) / time};
}

}  // namespace game
