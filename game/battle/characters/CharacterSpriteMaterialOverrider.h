#pragma once
// Gives the sprite renderer on its object a material copy of its own and drives the sprite
// shader's values on it: the tint "_baseColor", the opacity (kept in "_alpha", so a fade never
// overwrites the tint) and the hit pulse "_pulse". Opacity below 1 switches the copy to the
// transparent set-up, back at 1 to the opaque one. The copy goes with this component.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweener.h"

namespace game {

class CharacterSpriteMaterialOverrider : public engine::Component {
public:
    static constexpr const char* TINT_PROPERTY = "_baseColor";

    engine::Ref<engine::Renderer> overriddenRenderer;
    std::shared_ptr<engine::Material> overriddenMaterial;
    int opaqueQueue = 2000;
    int transparentQueue = 3000;
    engine::Coroutine pulseRoutine;

    void Awake() override;
    void OnDestroy() override;

    void SetTint(const engine::Color& tint);
    // White while no tint was set, the shader's default.
    engine::Color GetTint() const;
    void SetAlpha(float value);
    // 1 while no opacity was set.
    float GetAlpha() const;
    void SetPulse(float value);
    float GetPulse() const;

    // Each plays at once on scaled time with the default ease.
    engine::Tweener<float>& AnimateAlpha(float to, float duration);
    // Every channel, by a factor clamped to [0, 1] so overshooting eases stop at `to`.
    engine::Tweener<float>& AnimateTint(const engine::Color& to, float duration);
    engine::Tweener<float>& AnimatePulse(float from, float to, float duration);

    // "_pulse" 1 then 0, each held `delay` scaled seconds, `count` times; restarts a running one.
    void TriggerPulse(int count, float delay);
};

}  // namespace game
