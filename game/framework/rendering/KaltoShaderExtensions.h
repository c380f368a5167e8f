#pragma once
// Surface switching and alpha fades for the framework's materials. Fades run on the scene's
// GameManager, not on the faded renderer, so they end with the scene.

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/rendering/KaltoShaderType.h"

namespace game {

class KaltoShaderExtensions {
public:
    using FadeCallback = std::function<void(engine::Renderer&)>;

    // Blend, depth-write, keyword, tag and queue settings of the type; other values leave the
    // material alone.
    static void SetKaltoShader(engine::Material& material, KaltoShaderType shaderType);

    // Fades the renderer's own material copy from its current "_alpha" to `to` over `duration`
    // seconds of scaled time, then calls `callback` a frame later.
    static void Fade(engine::Renderer& renderer, float to, float duration, FadeCallback callback = {});
    static void FadeOutAndDestroy(engine::Renderer& renderer, float duration);
    static void AfterFadingOut(engine::Renderer& renderer);
    static engine::Routine FadeRoutine(engine::Ref<engine::Renderer> renderer, float from, float to,
                                       float duration, FadeCallback callback);

    // "_alpha" of a material; a material that never set it draws opaque, as the toon shader's
    // default of 1.
    static float GetAlpha(const engine::Material& material);
    // Above 1, or 1 within float precision.
    static bool IsAtLeastOne(float value);
};

}  // namespace game
