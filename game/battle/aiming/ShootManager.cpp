/*
 * Turns shot requests into launched bullets, then times the turn change that follows a volley.
 * Shots add their bullets to a shared list; once tracking is switched on, each frame drops dead
 * links from that list, moves the camera target while the volley is whole, and advances the timer.
 * Tracking should start after the volley's bullets are listed, because the list size at that
 * moment is the yardstick for a whole volley. Expiry and cancellation both stop tracking and zero
 * the timer.
 */
#include "game/battle/aiming/ShootManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/math/VectorMath.h"
#include "game/battle/bullets/BulletController.h"
#include "game/battle/data/BulletSO.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

void ShootManager::Start() {
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &ShootManager::OnRoundFinished);
}

void ShootManager::OnDestroy() {
    if (roundEvents_) roundEvents_->RoundFinishedEvent.RemoveListener(this, &ShootManager::OnRoundFinished);
}

void ShootManager::Shoot(BulletSO* bulletSO, engine::Vector3 spawnPos, engine::Vector3 direction, float speed,
                         bool isPlayerShooted) {
    if (!bulletSO || !bulletSO->bulletTemplate) {
        engine::Log::Error("ShootManager: a bullet kind without a template cannot be fired");
        return;
    }
    // Normalising first keeps the length of `direction` out of both the offset and the speed: (3,
    // 0, 0) at speed 10 starts one unit ahead along x and flies at (10, 0, 0). A direction of zero
    // length gives no facing, so the identity rotation stands in.
    const engine::Vector3 d = engine::Normalized(direction);
    const engine::Quaternion facing =
        engine::SqrMagnitude(d) > 0.0f ? engine::LookRotation(d) : engine::QUATERNION_IDENTITY;
    engine::GameObject& object =
        engine::Instantiate(bulletSO->bulletTemplate, spawnPos + d * MUZZLE_CLEARANCE, facing);
    auto* bullet = object.GetComponent<BulletController>();
    if (!bullet) {
        engine::Log::Error("ShootManager: the template of " + bulletSO->name +
                           " carries no BulletController");
        // The object already exists in the scene at this point, so it has to be destroyed or it
        // would stay there unlisted and unlaunched.
        engine::Object::Destroy(object);
        return;
    }
    bullets.emplace_back(bullet);
    bullet->InitilaizeBullet(bulletSO, isPlayerShooted, d * speed, 0.0f);
}

void ShootManager::AddBullet(BulletController* bullet) {
    if (bullet) bullets.emplace_back(bullet);
}

void ShootManager::RemoveBullet(BulletController* bullet) {
    auto found =
        std::find_if(bullets.begin(), bullets.end(),
                     [&](const engine::Ref<BulletController>& listed) { return listed.Get() == bullet; });
    if (found != bullets.end()) bullets.erase(found);
}

void ShootManager::ForgetDestroyedBullets() {
    std::erase_if(bullets, [](const engine::Ref<BulletController>& bullet) { return !bullet; });
}

// The timer is not touched here, so a second call during tracking takes a new count but does not
// restart the countdown.
void ShootManager::ActivateBulletCamTarget() {
    ForgetDestroyedBullets();
    isBulletCamActive = true;
    bulletCount = int(bullets.size());
}

void ShootManager::Update() {
    if (!isBulletCamActive) return;
    ForgetDestroyedBullets();
    // Once a bullet of the volley has gone, the camera stays where it is.
    if (int(bullets.size()) >= bulletCount && bulletCamTarget) {
        bulletCamTarget->SetPosition(CalculateBulletGroupCenter());
    }
    timer += engine::Time::deltaTime();
    if (timer <= TURN_CHANGE_SECONDS) return;
    // All tracking state is reset before the turn passes, so whatever the turn change starts here
    // is not wiped afterwards. Clearing the list drops the links and leaves the bullet objects
    // alone.
    timer = 0.0f;
    isBulletCamActive = false;
    bullets.clear();
    if (GameTurnManager::instance) GameTurnManager::instance->ChangedTurn();
}

// With no live bullets the last known centre is returned, which also avoids a division by zero.
// Two bullets at heights 1 and -3 average -1, so the centre is lifted to 1 and the list emptied;
// the next frame then counts 0 against 2 and leaves the target there.
engine::Vector3 ShootManager::CalculateBulletGroupCenter() {
    ForgetDestroyedBullets();
    if (bullets.empty()) return LastBulletPos;
    engine::Vector3 sum{0, 0, 0};
    for (const auto& bullet : bullets) sum += bullet->transform().position();
    LastBulletPos = sum / float(bullets.size());
    if (LastBulletPos.y < 0.0f) {
        LastBulletPos.y = SUNKEN_CENTRE_HEIGHT;
        bullets.clear();
    }
    return LastBulletPos;
}

void ShootManager::CancelTurnChange() {
    isBulletCamActive = false;
    timer = 0.0f;
}

void ShootManager::OnRoundFinished() {
    CancelTurnChange();
}

}  // namespace game
