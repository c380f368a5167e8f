#pragma once
// The drawn part of a unit: created from its unit kind's visual template as a child of the unit
// when the unit is initialised, and destroyed with it. Drives the animator's five triggers
// ("Idle", "Drag", "Shoot", "Damage", "Die") and the tint and hit pulse of every sprite that
// carries a CharacterSpriteMaterialOverrider. Dying detaches the death particle, which then
// destroys itself once it has stopped.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/characters/CharacterSpriteMaterialOverrider.h"

namespace game {

class CharacterVisualController : public engine::Component {
public:
    static constexpr float GREY = 120.0f / 255.0f;
    static constexpr float RIVAL_SIDE_YAW = 180.0f;
    static constexpr int HIT_PULSES = 2;
    static constexpr float HIT_PULSE_STEP = 0.05f;

    engine::Ref<engine::Transform> torsoTarget;
    engine::Ref<engine::Transform> bulletSpawnPos;      // the muzzle
    engine::Ref<engine::ParticleSystem> deathParticle;  // optional
    engine::Ref<engine::Transform> Mesh;
    engine::Ref<engine::Animator> animator;
    bool isPlayerCharacters = false;
    std::vector<engine::Ref<CharacterSpriteMaterialOverrider>> spriteMaterialOverriders;
    bool isPlayingIdle = false;
    engine::Vector3 defaultPos{0, 0, 0};

    void Awake() override;

    void SetIdleAnim();
    void SetDragAnim();
    void SetShootAnim();
    void SetHitAnim();
    void SetDieAnim();
    void SetMaterialToBlack();
    void SetMaterialToNormal();
    void RotateObjectForPlayerSide();
    void SetDefaultPosForTorso();
    void SetAsPlayerCharacter();

private:
    void Trigger(const char* name);
    void TintAll(const engine::Color& tint);
    void ReleaseDeathParticle();
};

}  // namespace game
