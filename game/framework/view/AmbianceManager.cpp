/*
 * Copies the manager's fields into global shader properties, once in Awake and again on each call
 * of ApplyParams. The shaders see the values as they were at that call, so a field changed later
 * needs another ApplyParams to show. The property ids are looked up once and shared by all calls.
 */
#include "game/framework/view/AmbianceManager.h"

#include <cmath>

#include "engine/render/Shader.h"

namespace game {

namespace {

struct AmbianceIds {
    int groundColor = engine::Shader::PropertyToID("_kaltoAmbiance_groundColor");
    int shadowColor = engine::Shader::PropertyToID("_kaltoAmbiance_shadowColor");
    int horizonColor = engine::Shader::PropertyToID("_kaltoAmbiance_horizonColor");
    int skyColor = engine::Shader::PropertyToID("_kaltoAmbiance_skyColor");
    int horizonLength = engine::Shader::PropertyToID("_kaltoAmbiance_horizonLength");
    int horizonShift = engine::Shader::PropertyToID("_kaltoAmbiance_horizonShift");
    int fogColor = engine::Shader::PropertyToID("_kaltoAmbiance_fogColor");
    int linearFogStart = engine::Shader::PropertyToID("_kaltoAmbiance_linearFogStart");
    int linearFogDepth = engine::Shader::PropertyToID("_kaltoAmbiance_linearFogDepth");
    int linearFogBlend = engine::Shader::PropertyToID("_kaltoAmbiance_linearFogBlend");
    int verticalFogStart = engine::Shader::PropertyToID("_kaltoAmbiance_verticalFogStartHeight");
    int verticalFogDepth = engine::Shader::PropertyToID("_kaltoAmbiance_verticalFogDepth");
    int verticalFogBlend = engine::Shader::PropertyToID("_kaltoAmbiance_verticalFogBlend");
};

// The function-local static puts the name lookups off until the first call, instead of running
// them during static initialisation, when the order between source files is not fixed.
const AmbianceIds& Ids() {
    static const AmbianceIds ids;
    return ids;
}

// The sRGB curve has a straight piece near black and a power piece above it; 0.5 decodes to about
// 0.214. Negative input stays on the straight piece, so pow never gets a negative base.
float DecodeSrgb(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

engine::Color AmbianceManager::GammaToLinear(const engine::Color& color) {
    return {DecodeSrgb(color.r), DecodeSrgb(color.g), DecodeSrgb(color.b), color.a};
}

void AmbianceManager::Awake() {
    MonoSingleton<AmbianceManager>::Awake();
    // A duplicate on its way out must not overwrite the registered manager's values.
    if (IsStray()) return;
    ApplyParams();
}

void AmbianceManager::ApplyParams() const {
    const AmbianceIds& ids = Ids();
    // Ground and shadow colours go out as stored, without the decoding that the other three
    // colours get.
    engine::Shader::SetGlobalColor(ids.groundColor, groundColor);
    engine::Shader::SetGlobalColor(ids.shadowColor, shadowColor);
    engine::Shader::SetGlobalColor(ids.horizonColor, GammaToLinear(horizonColor));
    engine::Shader::SetGlobalColor(ids.skyColor, GammaToLinear(skyColor));
    engine::Shader::SetGlobalFloat(ids.horizonLength, horizonLength);
    // The sign flips on the way out: a field of 0.2 reaches the shaders as -0.2.
    engine::Shader::SetGlobalFloat(ids.horizonShift, -horizonShift);
    engine::Shader::SetGlobalColor(ids.fogColor, GammaToLinear(fogColor));
    engine::Shader::SetGlobalFloat(ids.linearFogStart, linearFogStart);
    engine::Shader::SetGlobalFloat(ids.linearFogDepth, linearFogDepth);
    engine::Shader::SetGlobalFloat(ids.linearFogBlend, linearFogBlend);
    engine::Shader::SetGlobalFloat(ids.verticalFogStart, verticalFogStart);
    engine::Shader::SetGlobalFloat(ids.verticalFogDepth, verticalFogDepth);
    engine::Shader::SetGlobalFloat(ids.verticalFogBlend, verticalFogBlend);
}

}  // namespace game
