#pragma once
// Gives the renderer on its object a material copy of its own and drives that copy's toon values
// (tint, mask colour, texture, alpha, exposure, pulse). The outline values go through one
// per-renderer property block instead of a second copy. The copy goes with this component.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweener.h"

namespace game {

class KaltoMaterialOverrider : public engine::Component {
public:
    // Drawn when a texture is cleared.
    static inline const std::string WHITE_TEXTURE = "white";

    engine::Ref<engine::Renderer> overriddenRenderer;
    std::shared_ptr<engine::Material> overriddenMaterial;
    int opaqueQueue = 2000;
    int transparentQueue = 3000;
    bool overrideDefaultOutlineProperties = false;
    float outlineThickness = 0.01f;
    float outlineAlpha = 1.0f;  // in [0, 1]
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::MaterialPropertyBlock outlinePropertyBlock;
    engine::Coroutine pulseRoutine;

    void Awake() override;
    void OnDestroy() override;

    void SetTint(const engine::Color& color);
    engine::Color GetTint() const;
    void SetMaskColor(const engine::Color& color);
    engine::Color GetMaskColor() const;
    // An empty name sets the plain white texture.
    void SetTexture(const std::string& texture);
    std::string GetTexture() const;
    // Switches the surface to transparent below 1 and back to opaque at 1 or above.
    void SetAlpha(float value);
    float GetAlpha() const;
    void SetExposure(float value);
    float GetExposure() const;
    void SetPulse(float value);
    float GetPulse() const;
    void SetPulseColor(const engine::Color& color);
    engine::Color GetPulseColor() const;

    void SetOutlineColor(const engine::Color& color);
    void SetOutlineThickness(float value);
    void SetOutlineAlpha(float value);
    void ApplyPropertyBlock();
    // The editor's outline values, when overrideDefaultOutlineProperties is set.
    void ApplyDefaultOutlineProperties();

    // Each plays at once on scaled time; the caller may still set an ease or callbacks.
    engine::Tweener<float>& AnimateAlpha(float to, float duration);
    engine::Tweener<float>& AnimateExposure(float to, float duration);
    // Every channel, by a factor clamped to [0, 1] so overshooting eases stop at `to`.
    engine::Tweener<float>& AnimateTint(const engine::Color& to, float duration);
    engine::Tweener<float>& AnimateOutlineThickness(float from, float to, float duration);
    engine::Tweener<float>& AnimateOutlineAlpha(float from, float to, float duration);
    engine::Tweener<float>& AnimatePulse(float from, float to, float duration);

    // "_pulse" 1 then 0, each held `delay` scaled seconds, `count` times; restarts a running one.
    void TriggerPulse(int count, float delay);
};

}  // namespace game
