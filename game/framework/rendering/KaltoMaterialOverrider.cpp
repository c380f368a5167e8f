/*
 * Takes one material instance from the renderer in Awake and sends the surface values to it, while
 * the outline values gather in a property block that goes to the renderer after each change. Awake
 * must run before the surface setters and getters, because they use overriddenMaterial without a
 * check, and OnDestroy empties that pointer. The Animate methods feed the same setters through the
 * shared tween helpers, so an animated alpha switches the surface type just as a direct call does.
 */
#include "game/framework/rendering/KaltoMaterialOverrider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "game/framework/rendering/KaltoShaderExtensions.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"
#include "game/framework/rendering/MaterialTweens.h"

namespace game {

namespace {

using Toon = KaltoShaderUtilities::KaltoToonKeywords;
using Pass = KaltoShaderUtilities::KaltoPassKeywords;

}  // namespace

void KaltoMaterialOverrider::Awake() {
    overriddenRenderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    if (overriddenRenderer) {
        // This instance belongs to the one renderer, so later writes do not reach other renderers
        // that use the same material asset.
        overriddenMaterial = overriddenRenderer->material();
    } else {
        // Keeps every operation safe; nothing is drawn with it.
        engine::Log::Error("KaltoMaterialOverrider on " + gameObject().name + " has no renderer to override");
        overriddenMaterial = std::make_shared<engine::Material>();
    }
    outlinePropertyBlock = engine::MaterialPropertyBlock{};
    // Authored values outside [0, 1] are held there, as the editor would.
    outlineAlpha = engine::Mathf::Clamp01(outlineAlpha);
    // Comes last because it needs the renderer, the fresh block and the clamped alpha.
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

// The material's queue number tells which surface type is in force, so the surface settings are
// rewritten on a change of type and not on every call. A fade from 0.9 to 0.2 on an opaque
// material switches it once, at the first value.
void KaltoMaterialOverrider::SetAlpha(float value) {
    engine::Material& material = *overriddenMaterial;
    const int queue = material.renderQueue;
    if (value < 1.0f && queue != transparentQueue) {
        KaltoShaderExtensions::SetKaltoShader(material, KaltoShaderType::Transparent);
        // Must follow SetKaltoShader, which writes a queue number of its own. With a custom
        // transparentQueue the next call would otherwise find a mismatch and switch again.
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
    // The block keeps the other outline values, so sending it whole after one change does not lose
    // them.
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

// With the flag off, no block reaches the renderer until one of the outline setters is called.
void KaltoMaterialOverrider::ApplyDefaultOutlineProperties() {
    if (!overrideDefaultOutlineProperties) return;
    SetOutlineColor(outlineColor);
    SetOutlineThickness(outlineThickness);
    SetOutlineAlpha(outlineAlpha);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateAlpha(float to, float duration) {
    // The start is read once, here. With SetAlpha as the setter, the surface turns transparent at
    // the first step below 1 and opaque again on reaching 1.
    return TweenMaterialFloat(*this, GetAlpha(), to, duration, &KaltoMaterialOverrider::SetAlpha);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateExposure(float to, float duration) {
    return TweenMaterialFloat(*this, GetExposure(), to, duration, &KaltoMaterialOverrider::SetExposure);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateTint(const engine::Color& to, float duration) {
    // What runs is a factor from 0 to 1, not the colour itself: with red going from 1.0 to 0.2, a
    // factor of 0.5 gives 0.6.
    return TweenMaterialColor(*this, GetTint(), to, duration, &KaltoMaterialOverrider::SetTint);
}

// The outline values have no getter in this class, so the caller supplies the start.
engine::Tweener<float>& KaltoMaterialOverrider::AnimateOutlineThickness(float from, float to,
                                                                        float duration) {
    return TweenMaterialFloat(*this, from, to, duration, &KaltoMaterialOverrider::SetOutlineThickness);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimateOutlineAlpha(float from, float to, float duration) {
    return TweenMaterialFloat(*this, from, to, duration, &KaltoMaterialOverrider::SetOutlineAlpha);
}

engine::Tweener<float>& KaltoMaterialOverrider::AnimatePulse(float from, float to, float duration) {
    return TweenMaterialFloat(*this, from, to, duration, &KaltoMaterialOverrider::SetPulse);
}

void KaltoMaterialOverrider::TriggerPulse(int count, float delay) {
    // A count of 3 with a delay of 0.2 lasts about 1.2 seconds. A count of 0 stops a running pulse
    // and starts none.
    RestartMaterialPulse(*this, count, delay);
}

}  // namespace game
