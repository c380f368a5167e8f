#include "game/battle/characters/CharacterSpriteMaterialOverrider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "game/framework/rendering/KaltoShaderExtensions.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"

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
    if (!overriddenMaterial) return;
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
    return overriddenMaterial->HasProperty(TINT_PROPERTY) ? overriddenMaterial->GetColor(TINT_PROPERTY)
                                                          : engine::Color::WHITE;
}

void CharacterSpriteMaterialOverrider::SetAlpha(float value) {
    engine::Material& material = *overriddenMaterial;
    if (value < 1.0f && material.renderQueue != transparentQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Transparent);
        material.renderQueue = transparentQueue;
    } else if (KaltoShaderExtensions::IsAtLeastOne(value) && material.renderQueue != opaqueQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Opaque);
        material.renderQueue = opaqueQueue;
    }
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

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimateFloat(
    float from, float to, float duration, void (CharacterSpriteMaterialOverrider::*set)(float)) {
    // The tween keeps its own value; targeting this component ends it quietly with it.
    auto value = std::make_shared<float>(from);
    return engine::Tweens::To<float>(
        this, [value] { return *value; },
        [this, value, set](float v) {
            *value = v;
            (this->*set)(v);
        },
        to, duration);
}

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimateAlpha(float to, float duration) {
    return AnimateFloat(GetAlpha(), to, duration, &CharacterSpriteMaterialOverrider::SetAlpha);
}

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimateTint(const engine::Color& to,
                                                                      float duration) {
    const engine::Color from = GetTint();
    auto factor = std::make_shared<float>(0.0f);
    return engine::Tweens::To<float>(
        this, [factor] { return *factor; },
        [this, factor, from, to](float t) {
            *factor = t;
            SetTint(from + (to - from) * engine::Mathf::Clamp01(t));
        },
        1.0f, duration);
}

engine::Tweener<float>& CharacterSpriteMaterialOverrider::AnimatePulse(float from, float to, float duration) {
    return AnimateFloat(from, to, duration, &CharacterSpriteMaterialOverrider::SetPulse);
}

void CharacterSpriteMaterialOverrider::TriggerPulse(int count, float delay) {
    if (pulseRoutine.IsRunning()) StopCoroutine(pulseRoutine);
    pulseRoutine = engine::Coroutine{};
    engine::Coroutine started = StartCoroutine(PulseRoutine(count, delay));
    if (started.IsRunning()) pulseRoutine = started;
}

engine::Routine CharacterSpriteMaterialOverrider::PulseRoutine(int count, float delay) {
    for (int i = 0; i < count; ++i) {
        SetPulse(1.0f);
        co_await engine::Seconds{delay};
        SetPulse(0.0f);
        co_await engine::Seconds{delay};
    }
    pulseRoutine = engine::Coroutine{};
}

}  // namespace game
