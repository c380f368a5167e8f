#pragma once
// How a sprite renderer's resolved material properties shade it: its draw colour (the
// renderer's colour times the material tint), how it is blended, and the light of the hit pulse
// laid additively on top. A material in the opaque set-up ("_Surface" 0) draws at full opacity
// whatever its alpha; in the transparent set-up (or with no set-up at all) the tint's alpha and
// "_alpha" fade it. A destination factor of One ("_DstBlend" 1) blends additively.

#include "engine/math/Color.h"
#include "engine/platform/sdl/renderer/Painter.h"

namespace engine {

class SpriteRenderer;

struct SpriteShading {
    Color color = Color::WHITE;
    PaintBlend blend = PaintBlend::Alpha;
    Color pulseLight{0.0f, 0.0f, 0.0f, 0.0f};
    bool pulses = false;
};

SpriteShading ShadeSprite(const SpriteRenderer& renderer);

}  // namespace engine
