#include "game/framework/rendering/KaltoMaterialOverrider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/framework/rendering/KaltoShaderExtensions.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"

namespace game {

namespace {

using Toon = KaltoShaderUtilities::KaltoToonKeywords;
using Pass = KaltoShaderUtilities::KaltoPassKeywords;

}  // namespace

void KaltoMaterialOverrider::Awake() {
    overriddenRenderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    if (overriddenRenderer) {
        overriddenMaterial = overriddenRenderer->material();
    } else {
        // Keeps every operation safe; nothing is drawn with it.
        engine::Log::Error("KaltoMaterialOverrider on " + gameObject().name + " has no renderer to override");
        overriddenMaterial = std::make_shared<engine::Material>();
    }
    outlinePropertyBlock = engine::MaterialPropertyBlock{};
    // Authored values outside [0, 1] are held there, as the editor would.
    outlineAlpha = engine::Mathf::Clamp01(outlineAlpha);
    ApplyDefaultOutlineProperties();
}

void KaltoMaterialOverrider::OnDestroy() {
    if (!overriddenMaterial) return;
    // Only our own copy: the renderer may have been given another material since.
    if (overriddenRenderer && overriddenRenderer->HasMaterialInstance() &&
        overriddenRenderer->material() == overriddenMaterial) {
        overriddenRenderer->DestroyMaterialInstances();
    }
    overriddenMaterial.reset();
}

void KaltoMaterialOverrider::SetTint(const engine::Color& color) {
    overriddenMaterial->SetColor(Toon::tint, color);
}

engine::Color KaltoMaterialOverrider::GetTint() const {
    // A tint never set draws white, the shader's default.
    return overriddenMaterial->HasProperty(Toon::tint) ? overriddenMaterial->GetColor(Toon::tint)
                                                       : engine::Color::WHITE;
}

void KaltoMaterialOverrider::SetMaskColor(const engine::Color& color) {
    overriddenMaterial->SetColor(Toon::maskColor, color);
}

engine::Color KaltoMaterialOverrider::GetMaskColor() const {
    return overriddenMaterial->GetColor(Toon::maskColor);
}

void KaltoMaterialOverrider::SetTexture(const std::string& texture) {
    overriddenMaterial->SetTexture(Toon::texture, texture.empty() ? WHITE_TEXTURE : texture);
}

std::string KaltoMaterialOverrider::GetTexture() const {
    return overriddenMaterial->GetTexture(Toon::texture);
}

void KaltoMaterialOverrider::SetAlpha(float value) {
    engine::Material& material = *overriddenMaterial;
    const int queue = material.renderQueue;
    if (value < 1.0f && queue != transparentQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Transparent);
        material.renderQueue = transparentQueue;
    } else if (KaltoShaderExtensions::IsAtLeastOne(value) && queue != opaqueQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Opaque);
        material.renderQueue = opaqueQueue;
    }
    material.SetFloat(Toon::alpha, value);
}

float KaltoMaterialOverrider::GetAlpha() const {
    return KaltoShaderExtensions::GetAlpha(*overriddenMaterial);
}

void KaltoMaterialOverrider::SetExposure(float value) {
    overriddenMaterial->SetFloat(Toon::exposure, value);
}

float KaltoMaterialOverrider::GetExposure() const {
    return overriddenMaterial->GetFloat(Toon::exposure);
}

void KaltoMaterialOverrider::SetPulse(float value) {
    overriddenMaterial->SetFloat(Toon::pulse, value);
}

float KaltoMaterialOverrider::GetPulse() const {
    return overriddenMaterial->GetFloat(Toon::pulse);
}

void KaltoMaterialOverrider::SetPulseColor(const engine::Color& color) {
    overriddenMaterial->SetColor(Toon::pulseColor, color);
}

engine::Color KaltoMaterialOverrider::GetPulseColor() const {
    return overriddenMaterial->GetColor(Toon::pulseColor);
}

void KaltoMaterialOverrider::SetOutlineColor(const engine::Color& color) {
    outlinePropertyBlock.SetColor(Pass::outlineColor, color);
    ApplyPropertyBlock();
}

void KaltoMaterialOverrider::SetOutlineThickness(float value) {
    outlinePropertyBlock.SetFloat(Pass::outlineThickness, value);
    ApplyPropertyBlock();
}

void KaltoMaterialOverrider::SetOutlineAlpha(float value) {
    outlinePropertyBlock.SetFloat(Pass::outlineAlpha, value);
    ApplyPropertyBlock();
}

void KaltoMaterialOverrider::ApplyPropertyBlock() {
    if (overriddenRenderer) overriddenRenderer->SetPropertyBlock(outlinePropertyBlock);
}

void KaltoMaterialOverrider::ApplyDefaultOutlineProperties() {
    if (!overrideDefaultOutlineProperties) return;
    SetOutlineColor(outlineColor);
    SetOutlineThickness(outlineThickness);
    SetOutlineAlpha(outlineAlpha);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateFloat(float from, float to, float duration,
                                                             void (KaltoMaterialOverrider::*set)(float)) {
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

engine::Tweener<float>& KaltoMaterialOverrider::AnimateAlpha(float to, float duration) {
    return AnimateFloat(GetAlpha(), to, duration, &KaltoMaterialOverrider::SetAlpha);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateExposure(float to, float duration) {
    return AnimateFloat(GetExposure(), to, duration, &KaltoMaterialOverrider::SetExposure);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateTint(const engine::Color& to, float duration) {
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

engine::Tweener<float>& KaltoMaterialOverrider::AnimateOutlineThickness(float from, float to,
                                                                        float duration) {
    return AnimateFloat(from, to, duration, &KaltoMaterialOverrider::SetOutlineThickness);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateOutlineAlpha(float from, float to, float duration) {
    return AnimateFloat(from, to, duration, &KaltoMaterialOverrider::SetOutlineAlpha);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimatePulse(float from, float to, float duration) {
    return AnimateFloat(from, to, duration, &KaltoMaterialOverrider::SetPulse);
}

void KaltoMaterialOverrider::TriggerPulse(int count, float delay) {
    // "_pulse" stays where the stopped routine left it.
    if (pulseRoutine.IsRunning()) StopCoroutine(pulseRoutine);
    pulseRoutine = engine::Coroutine{};
    engine::Coroutine started = StartCoroutine(PulseRoutine(count, delay));
    if (started.IsRunning()) pulseRoutine = started;
}

engine::Routine KaltoMaterialOverrider::PulseRoutine(int count, float delay) {
    for (int i = 0; i < count; ++i) {
        SetPulse(1.0f);
        co_await engine::Seconds{delay};
        SetPulse(0.0f);
        co_await engine::Seconds{delay};
    }
    pulseRoutine = engine::Coroutine{};
}

}  // namespace game
