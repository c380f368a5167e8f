/*
 * Switches materials between opaque and blended drawing and fades their alpha. Fade starts
 * FadeRoutine on the GameManager or, when there is none, sets the end state and calls back at
 * once. FadeRoutine turns blending on first, steps the alpha each frame, restores opaque drawing
 * if the fade ends at 1, and calls back a frame later. A renderer that has gone by then gets no
 * callback.
 */
#include "game/framework/rendering/KaltoShaderExtensions.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"

namespace game {

namespace {

// The rendering platform's blend factor numbers.
constexpr int BLEND_ZERO = 0;
constexpr int BLEND_ONE = 1;
constexpr int BLEND_SRC_ALPHA = 5;
// Paired with the source alpha factor this mixes by alpha: at 0.25 the result is a quarter surface
// and three quarters background.
constexpr int BLEND_ONE_MINUS_SRC_ALPHA = 10;

const std::string RENDER_TYPE_TAG = "RenderType";
const std::string TRANSPARENT_KEYWORD = "_SURFACE_TYPE_TRANSPARENT";

struct SurfaceIds {
    int surface = engine::Shader::PropertyToID("_Surface");
    int zWrite = engine::Shader::PropertyToID("_ZWrite");
    int srcBlend = engine::Shader::PropertyToID("_SrcBlend");
    int dstBlend = engine::Shader::PropertyToID("_DstBlend");
};

// Looks the ids up on the first call and hands out the same set from then on.
const SurfaceIds& Surface() {
    static const SurfaceIds ids;
    return ids;
}

}  // namespace

void KaltoShaderExtensions::SetKaltoShader(engine::Material& material, KaltoShaderType shaderType) {
    const SurfaceIds& ids = Surface();
    switch (shaderType) {
        case KaltoShaderType::Transparent:
            material.SetOverrideTag(RENDER_TYPE_TAG, "Transparent");
            material.SetFloat(ids.surface, 1.0f);
            // A blended surface writes no depth, so it does not hide things behind it that are
            // drawn later.
            material.SetInt(ids.zWrite, 0);
            material.SetInt(ids.srcBlend, BLEND_SRC_ALPHA);
            material.SetInt(ids.dstBlend, BLEND_ONE_MINUS_SRC_ALPHA);
            material.EnableKeyword(TRANSPARENT_KEYWORD);
            // Replaces whatever queue the material had, so a caller with a custom queue must set
            // it after this call.
            material.renderQueue = engine::Material::RENDER_QUEUE_TRANSPARENT;
            break;
        case KaltoShaderType::Opaque:
            // An empty override gives the shader's own tag back.
            material.SetOverrideTag(RENDER_TYPE_TAG, "");
            material.SetFloat(ids.surface, 0.0f);
            material.SetInt(ids.zWrite, 1);
            material.SetInt(ids.srcBlend, BLEND_ONE);
            material.SetInt(ids.dstBlend, BLEND_ZERO);
            material.DisableKeyword(TRANSPARENT_KEYWORD);
            material.renderQueue = engine::Material::RENDER_QUEUE_GEOMETRY;
            break;
    }
}

float KaltoShaderExtensions::GetAlpha(const engine::Material& material) {
    const int alpha = KaltoShaderUtilities::KaltoToonKeywords::alpha;
    return material.HasProperty(alpha) ? material.GetFloat(alpha) : 1.0f;
}

// The tolerance lets a computed value such as 0.9999999 count as fully opaque.
bool KaltoShaderExtensions::IsAtLeastOne(float value) {
    return value > 1.0f || engine::Mathf::Approximately(value, 1.0f);
}

void KaltoShaderExtensions::Fade(engine::Renderer& renderer, float to, float duration,
                                 FadeCallback callback) {
    if (!GameManager::instance) {
        // Nothing can run the fade over time: land on its end at once, so callers still go on.
        engine::Log::Warning("No GameManager runs the fade of " + renderer.gameObject().name +
                             "; it ends at once");
        const std::shared_ptr<engine::Material> material = renderer.material();
        SetKaltoShader(*material, IsAtLeastOne(to) ? KaltoShaderType::Opaque : KaltoShaderType::Transparent);
        material->SetFloat(KaltoShaderUtilities::KaltoToonKeywords::alpha, to);
        if (callback) callback(renderer);
        return;
    }
    const float from = GetAlpha(*renderer.material());
    GameManager::instance->StartCoroutine(
        FadeRoutine(engine::Ref<engine::Renderer>(renderer), from, to, duration, std::move(callback)));
}

// When the GameManager runs the fade, the object stays for one more frame at alpha 0 before
// AfterFadingOut destroys it.
void KaltoShaderExtensions::FadeOutAndDestroy(engine::Renderer& renderer, float duration) {
    Fade(renderer, 0.0f, duration, &KaltoShaderExtensions::AfterFadingOut);
}

void KaltoShaderExtensions::AfterFadingOut(engine::Renderer& renderer) {
    // The renderer lets go of its material copy when it goes at the end of this frame; dropping
    // the copy now would draw the shared, unfaded material for that last frame.
    engine::Object::Destroy(renderer.gameObject());
}

engine::Routine KaltoShaderExtensions::FadeRoutine(engine::Ref<engine::Renderer> renderer, float from,
                                                   float to, float duration, FadeCallback callback) {
    if (!renderer) co_return;
    const int alpha = KaltoShaderUtilities::KaltoToonKeywords::alpha;
    const std::shared_ptr<engine::Material> material = renderer->material();
    // Blending must be on before the first step: the opaque blend factors ignore alpha, so the
    // fade would not show.
    SetKaltoShader(*material, KaltoShaderType::Transparent);

    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // end value.
    while (elapsed < duration) {
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in, the factor is 0.25 and the alpha
        // 0.75.
        material->SetFloat(alpha, from + engine::Mathf::Clamp01(elapsed / duration) * (to - from));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // A renderer destroyed mid-fade has nothing left to fade.
        if (!renderer) co_return;
    }

    // The loop's last write still has a factor below 1, so the exact end value is set here.
    material->SetFloat(alpha, to);
    if (IsAtLeastOne(to)) SetKaltoShader(*material, KaltoShaderType::Opaque);
    // Gives the final alpha a frame on screen before the callback can remove the object.
    co_await engine::NextFrame{};

    if (callback && renderer) callback(*renderer);
}

}  // namespace game
