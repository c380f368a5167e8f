/*
 * Works out a sprite's final colour, blend mode and pulse light from its renderer's colour and
 * resolved material properties, keeping no state but the cached property ids.
 */
#include "engine/platform/sdl/renderer/SpriteShading.h"

#include "engine/platform/sdl/renderer/MaterialLook.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

constexpr int BLEND_ONE = 1;

struct SurfaceIds {
    int surface = Shader::PropertyToID("_Surface");
    int dstBlend = Shader::PropertyToID("_DstBlend");
};

// The ids are looked up on the first call and then kept, not during program start-up.
const SurfaceIds& Surface() {
    static const SurfaceIds ids;
    return ids;
}

}  // namespace

SpriteShading ShadeSprite(const SpriteRenderer& renderer) {
    const MaterialLook look = MaterialLook::Of(renderer);
    const ShaderProperties properties = renderer.ResolvedProperties();
    const SurfaceIds& ids = Surface();
    // A material without the property counts as transparent.
    const bool opaque = properties.Has(ids.surface) && properties.GetFloat(ids.surface) < 0.5f;

    SpriteShading shading;
    const Color& base = renderer.color;
    // With both alphas at 0.5, a transparent material gives 0.25 and an opaque one 0.5, as only
    // the tint's alpha is skipped.
    shading.color = {base.r * look.tint.r, base.g * look.tint.g, base.b * look.tint.b,
                     opaque ? base.a : base.a * look.tint.a};
    if (properties.Has(ids.dstBlend) && properties.GetInt(ids.dstBlend) == BLEND_ONE) {
        shading.blend = PaintBlend::Additive;
    }
    shading.pulses = look.pulse > 0.0f;
    // Uses the final alpha, so the colour must be settled first.
    if (shading.pulses) shading.pulseLight = look.PulseLight(shading.color.a);
    return shading;
}

}  // namespace engine
