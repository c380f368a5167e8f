/*
 * Holds one renderer's material and changes its tint, alpha and pulse. Awake fetches the material
 * and the setters and getters use it directly, so they need Awake to have run and must not be
 * called after OnDestroy. The Animate methods pass the matching setter to a tween, so a fade goes
 * through SetAlpha and can change the shader on its way.
 */
#include "game/battle/characters/CharacterSpriteMaterialOverrider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "game/framework/rendering/KaltoShaderExtensions.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"
#include "game/framework/rendering/MaterialTweens.h"

namespace game {

namespace {

using Toon = KaltoShaderUtilities::KaltoToonKeywords;

}  // namespace

void CharacterSpriteMaterialOverrider::Awake() {
    overriddenRenderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    if (overriddenRenderer) {
        overriddenMaterial = overriddenRenderer->material();
    } else {
        // Keeps every operation safe; nothing is drawn with it.
        engine::Log::Error("CharacterSpriteMaterialOverrider on " + gameObject().name + " has no renderer");
        overriddenMaterial = std::make_shared<engine::Material>();
    }
}

void CharacterSpriteMaterialOverrider::OnDestroy() {
    // Empty when Awake never ran, in which case there is nothing to release.
    if (!overriddenMaterial) return;
    // The instance is destroyed only while the renderer still uses the material taken in Awake; if
    // another one was assigned since, that one is left alone.
    if (overriddenRenderer && overriddenRenderer->HasMaterialInstance() &&
        overriddenRenderer->material() == overriddenMaterial) {
        overriddenRenderer->DestroyMaterialInstances();
    }
    overriddenMaterial.reset();
}

void CharacterSpriteMaterialOverrider::SetTint(const engine::Color& tint) {
    overriddenMaterial->SetColor(TINT_PROPERTY, tint);
}

engine::Color CharacterSpriteMaterialOverrider::GetTint() const {
    // A shader without the tint property reports white, which also becomes the start colour of
    // AnimateTint.
    return overriddenMaterial->HasProperty(TINT_PROPERTY) ? overriddenMaterial->GetColor(TINT_PROPERTY)
                                                          : engine::Color::WHITE;
}

void CharacterSpriteMaterialOverrider::SetAlpha(float value) {
    engine::Material& material = *overriddenMaterial;
    // The render queue doubles as the record of which shader is set, so the switch happens only on
    // crossing 1. Fading from 1 to 0 changes to transparent at the first value below 1, say 0.98,
    // and 0.5 then changes nothing; returning to 1 makes it opaque again. Shader and queue must
    // change together, or each call would switch anew.
    if (value < 1.0f && material.renderQueue != transparentQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Transparent);
        material.renderQueue = transparentQueue;
    } else if (KaltoShaderExtensions::IsAtLeastOne(value) && material.renderQueue != opaqueQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Opaque);
        material.renderQueue = opaqueQueue;
    }
    // Written after a possible switch, so the value goes to the shader now in use.
    material.SetFloat(Toon::alpha, value);
}

float CharacterSpriteMaterialOverrider::GetAlpha() const {
    return KaltoShaderExtensions::GetAlpha(*overriddenMaterial);
}

void CharacterSpriteMaterialOverrider::SetPulse(float value) {
    overriddenMaterial->SetFloat(Toon::pulse, value);
}

float CharacterSpriteMaterialOverrider::GetPulse() const {
    return overriddenMaterial->GetFloat(Toon::pulse);
}

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimateAlpha(float to, float duration) {
    // Starts from the current alpha, so a fade begun halfway through another, at 0.4 for instance,
    // continues from 0.4 without a jump.
    return TweenMaterialFloat(*this, GetAlpha(), to, duration, &CharacterSpriteMaterialOverrider::SetAlpha);
}

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimateTint(const engine::Color& to,
                                                                      float duration) {
    return TweenMaterialColor(*this, GetTint(), to, duration, &CharacterSpriteMaterialOverrider::SetTint);
}

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimatePulse(float from, float to, float duration) {
    // Unlike alpha and tint, the start is given by the caller, so the pulse value may jump to it
    // when the tween begins.
    return TweenMaterialFloat(*this, from, to, duration, &CharacterSpriteMaterialOverrider::SetPulse);
}

void CharacterSpriteMaterialOverrider::TriggerPulse(int count, float delay) {
    RestartMaterialPulse(*this, count, delay);
}

}  // namespace game
