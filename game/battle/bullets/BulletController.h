#pragma once
// One bullet in flight: its kind, the damage it carries and how many units it may hit. Sits on
// the object of the bullet's rigidbody.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class BulletSO;

class BulletController : public engine::Component {
public:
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
    bool isHit = false;
    float timer = 0.0f;
    engine::Ref<engine::Rigidbody> rb;
    float rotateSpeed = 0.0f;
    bool flag = false;
};

}  // namespace game
