/*
 * Turns a unit's state changes into animator triggers and material changes. Awake gathers the
 * animator and the material overriders once, and later calls work on those cached references,
 * testing each before use. The isPlayingIdle flag keeps repeated idle or drag calls from firing
 * their trigger again, while shoot, hit and die fire on each call.
 */
#include "game/battle/characters/CharacterVisualController.h"

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"

namespace game {

void CharacterVisualController::Awake() {
    animator = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>());
    for (CharacterSpriteMaterialOverrider* overrider :
         gameObject().GetComponentsInChildren<CharacterSpriteMaterialOverrider>()) {
        spriteMaterialOverriders.emplace_back(overrider);
    }
}

void CharacterVisualController::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void CharacterVisualController::SetIdleAnim() {
    if (isPlayingIdle) return;
    Trigger("Idle");
    isPlayingIdle = true;
}

void CharacterVisualController::SetDragAnim() {
    if (!isPlayingIdle) return;
    Trigger("Drag");
    isPlayingIdle = false;
}

void CharacterVisualController::SetShootAnim() {
    Trigger("Shoot");
    // The flag goes up without an "Idle" trigger, so SetIdleAnim does nothing until a drag clears
    // it, while the next SetDragAnim is let through.
    isPlayingIdle = true;
}

void CharacterVisualController::SetHitAnim() {
    Trigger("Damage");
    for (const auto& overrider : spriteMaterialOverriders) {
        // Two pulses of 0.05 s on and 0.05 s off make a flash of 0.2 scaled seconds.
        if (overrider) overrider->TriggerPulse(HIT_PULSES, HIT_PULSE_STEP);
    }
}

void CharacterVisualController::SetDieAnim() {
    Trigger("Die");
    SetMaterialToBlack();
    if (deathParticle) ReleaseDeathParticle();
}

void CharacterVisualController::ReleaseDeathParticle() {
    // It outlives the unit where it stands, and goes once its burst has played out.
    deathParticle->transform().SetParent(nullptr, true);
    // A looping system would not stop by itself, so the Destroy stop action would never be
    // reached.
    deathParticle->main.loop = false;
    deathParticle->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    deathParticle->Play();
}

void CharacterVisualController::TintAll(const engine::Color& tint) {
    for (const auto& overrider : spriteMaterialOverriders) {
        if (overrider) overrider->SetTint(tint);
    }
}

void CharacterVisualController::SetMaterialToBlack() {
    // 120/255 is about 0.47 in each channel, so the sprites darken to grey rather than black.
    TintAll({GREY, GREY, GREY, 1.0f});
}

void CharacterVisualController::SetMaterialToNormal() {
    TintAll({1.0f, 1.0f, 1.0f, 1.0f});
}

void CharacterVisualController::RotateObjectForPlayerSide() {
    if (Mesh) Mesh->SetLocalEulerAngles({0.0f, RIVAL_SIDE_YAW, 0.0f});
}

void CharacterVisualController::SetDefaultPosForTorso() {
    if (torsoTarget) torsoTarget->SetLocalPosition(defaultPos);
}

void CharacterVisualController::SetAsPlayerCharacter() {
    isPlayerCharacters = true;
}

}  // namespace game
