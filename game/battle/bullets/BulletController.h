#pragma once
// One bullet in flight, on the object of its rigidbody: its kind, the damage it carries, how many
// units it may hit and how far round the impact it reaches. Set up by its shooter right after it
// is created, it flies under gravity, spins its visual and ends at its first hit, on the ground
// (below 0.2), after 5 s unguided, or when a guided bullet (fired from the round's turn limit on)
// finds no occupied area to home in on. Every end takes it off ShootManager's list first, and
// nothing more happens to it in that frame. Its effects are detached to play out and destroy
// themselves once they stop.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class BulletSO;

class BulletController : public engine::Component {
public:
    static constexpr float GROUND_HEIGHT = 0.2f;
    static constexpr float UNGUIDED_LIFETIME = 5.0f;
    static constexpr float GUIDANCE_DELAY = 0.5f;
    static constexpr float GUIDED_SPEED = 20.0f;
    static constexpr float GUIDED_REACH = 10.0f;
    static constexpr float HOMING_HEIGHT = 1.0f;  // above the area's origin
    static constexpr float HIT_EFFECT_SCALE = 5.0f;
    static constexpr float SPIN_MIN = 90.0f;  // degrees per second
    static constexpr float SPIN_MAX = 130.0f;

    bool isWaterBullet = false;
    engine::Ref<engine::GameObject> visual;
    engine::Ref<engine::ParticleSystem> hitEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> specialParticles;
    BulletSO* bulletSO = nullptr;
    bool isGuided = false;
    bool isPlayerBullet = false;
    bool isActive = false;
    float damage = 0.0f;
    int hitCount = 0;
    float maxHitDistance = 0.0f;
    bool isHit = false;  // spent: it has hit, and no trigger takes it again
    float timer = 0.0f;
    engine::Ref<engine::Rigidbody> rb;
    float rotateSpeed = 0.0f;
    bool flag = false;  // the ground effects have played

    void Start() override;
    void Update() override;

    // `enemyDamage` is the damage of an opposing bullet; a player's bullet deals its kind's.
    void InitilaizeBullet(BulletSO* _bulletSO, bool isPlayerShooted, engine::Vector3 shootForce,
                          float enemyDamage);
    // The bullet dealt its damage: its effects play where it is and it is gone.
    void OnHit();
    int GetCharacterCount() const { return hitCount; }
    float GetMaxDistance() const { return maxHitDistance; }
    float GetDamage() const { return damage; }
    // A bullet that is flying and has not hit yet.
    bool CanHit() const { return isActive && !isHit; }

private:
    // Steers toward the nearest occupied area of the other side; false when the bullet ended.
    bool SteerTowardTarget();
    void LandOnGround();
    // Off the list and destroyed; the bullet does nothing more.
    void End();
    static void Release(engine::ParticleSystem& effect);
};

}  // namespace game
