#pragma once
// Creates the player's bullets and keeps the list of the bullets of the volley in flight (the
// opposing side adds its own). While a volley is tracked the bullet camera's target follows the
// bullets' centre, and 4 s after tracking began the turn passes. A round's end cancels that
// change. A scene singleton of the battle scene.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class BulletController;
class BulletSO;
class SectionManager;

class ShootManager : public MonoSingleton<ShootManager> {
public:
    static constexpr float TURN_CHANGE_SECONDS = 4.0f;
    // Bullets start this far ahead of the muzzle.
    static constexpr float MUZZLE_CLEARANCE = 1.0f;
    // A volley whose centre sank below the ground is framed from this height.
    static constexpr float SUNKEN_CENTRE_HEIGHT = 1.0f;

    float offsetAmount = 0.0f;  // not read
    engine::Ref<engine::Transform> bulletCamTarget;
    std::vector<engine::Ref<BulletController>> bullets;
    float timer = 0.0f;
    bool isBulletCamActive = false;
    int bulletCount = 0;
    engine::Vector3 LastBulletPos{0, 0, 0};

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // One bullet of `bulletSO`'s template, launched along `direction` (normalised) at `speed`.
    void Shoot(BulletSO* bulletSO, engine::Vector3 spawnPos, engine::Vector3 direction, float speed,
               bool isPlayerShooted);
    void AddBullet(BulletController* bullet);
    void RemoveBullet(BulletController* bullet);
    // Tracks the bullets now listed and starts the 4 s countdown to the turn change.
    void ActivateBulletCamTarget();
    // Drops a pending turn change; the bullets fly on.
    void CancelTurnChange();
    engine::Vector3 CalculateBulletGroupCenter();

private:
    void OnRoundFinished();
    void ForgetDestroyedBullets();

    engine::Ref<SectionManager> roundEvents_;
};

}  // namespace game
