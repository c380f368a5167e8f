/*
 * Carries a bullet from launch to its single end. InitilaizeBullet copies the numbers of its kind
 * and switches on Update, which counts flight time, steers a guided bullet and watches for the
 * ground; a hit box ends the flight through OnHit. Each way out goes through End, which clears
 * isActive, so both Update and CanHit refuse the bullet from then on.
 */
#include "game/battle/bullets/BulletController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/VectorMath.h"
#include "game/battle/aiming/ShootManager.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/opponent/EnemyShootHandler.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

void BulletController::Start() {
    rotateSpeed = engine::Random::Range(SPIN_MIN, SPIN_MAX);
}

void BulletController::InitilaizeBullet(BulletSO* _bulletSO, bool isPlayerShooted, engine::Vector3 shootForce,
                                        float enemyDamage) {
    bulletSO = _bulletSO;
    // A player's bullet without a kind deals 0; an opposing bullet takes the passed damage even
    // when its kind has its own.
    damage = isPlayerShooted ? (bulletSO ? bulletSO->damage : 0.0f) : enemyDamage;
    hitCount = bulletSO ? bulletSO->characterHitCount : 0;
    maxHitDistance = bulletSO ? bulletSO->maxHitDistance : 0.0f;
    isPlayerBullet = isPlayerShooted;
    if (GameTurnManager::instance && GameTurnManager::instance->IsReachedMaximumTurn()) {
        isGuided = true;
        // This replaces the reach of the kind, so it has to come after the assignment from
        // bulletSO.
        maxHitDistance = GUIDED_REACH;
    }
    rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (rb) rb->velocity = shootForce;
    isActive = true;
}

void BulletController::Update() {
    if (!isActive) return;
    const float dt = engine::Time::deltaTime();
    timer += dt;
    // A guided bullet flies freely for its first 0.5 s, then steers on each update. The time limit
    // below does not apply to it. When steering reports false the bullet has already ended, so
    // nothing further may run.
    if (isGuided && timer > GUIDANCE_DELAY) {
        if (!SteerTowardTarget()) return;
    } else if (!isGuided && timer > UNGUIDED_LIFETIME) {
        End();
        return;
    }
    if (transform().position().y < GROUND_HEIGHT) {
        LandOnGround();
        return;
    }
    if (visual) visual->transform().Rotate({0.0f, 0.0f, rotateSpeed * dt});
}

bool BulletController::SteerTowardTarget() {
    engine::Vector3 toward{0, 0, 0};
    const engine::Vector3 at = transform().position();
    const engine::Vector3 lift{0, HOMING_HEIGHT, 0};
    // Both sides must still hold units, whichever side the bullet flies for.
    EnemyCharacterAreaController* opposing =
        EnemyShootHandler::instance ? EnemyShootHandler::instance->GetNearestEnemyArea(transform()) : nullptr;
    if (!opposing) {
        End();
        return false;
    }
    // From (0, 5, 0) toward an area at (10, 0, 0) this gives (10, -4, 0), which the normalising
    // below turns into a velocity of about (18.6, -7.4, 0).
    if (isPlayerBullet) toward = opposing->transform().position() + lift - at;
    PlayerCharacterAreaController* player =
        CharacterPlaceHandler::instance ? CharacterPlaceHandler::instance->GetNearestPlayerArea(transform())
                                        : nullptr;
    if (!player) {
        End();
        return false;
    }
    if (!isPlayerBullet) toward = player->transform().position() + lift - at;
    // The whole velocity is overwritten, so gravity gathered since the last update is dropped and
    // the speed stays at 20.
    if (rb) rb->velocity = engine::Normalized(toward) * GUIDED_SPEED;
    return true;
}

void BulletController::LandOnGround() {
    if (rb) {
        rb->isKinematic = true;
        rb->useGravity = false;
    }
    if (flag) return;
    flag = true;
    for (const auto& effect : specialParticles) {
        if (effect) Release(*effect);
    }
    End();
}

void BulletController::OnHit() {
    if (isHit) return;
    // Set before the effects and End, so another box entered in the same physics step finds CanHit
    // false.
    isHit = true;
    if (hitEffect) {
        // Detached first because destroying the bullet would take its children along; the scale is
        // set afterwards so that it no longer depends on the bullet's own scale.
        hitEffect->transform().SetParent(nullptr, true);
        hitEffect->transform().SetLocalScale(engine::Vector3(HIT_EFFECT_SCALE));
        Release(*hitEffect);
    }
    for (const auto& effect : specialParticles) {
        if (effect) Release(*effect);
    }
    End();
}

void BulletController::Release(engine::ParticleSystem& effect) {
    // It plays out where the bullet was and goes once it has stopped.
    effect.transform().SetParent(nullptr, true);
    // A looping effect would never stop by itself, and the stop action that destroys it would not
    // fire.
    effect.main.loop = false;
    effect.main.stopAction = engine::ParticleSystemStopAction::Destroy;
    effect.Play();
}

void BulletController::End() {
    isActive = false;
    if (ShootManager::instance) ShootManager::instance->RemoveBullet(this);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
