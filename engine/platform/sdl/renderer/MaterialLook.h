#pragma once
// What a renderer's material and property block say about its look (the block wins over the
// material): the tint (`_tint`, `_Color`, `_baseColor` or `_BaseColor`, the first found), the
// alpha (`_alpha`, multiplying the tint's), the pulse (`_pulse`, 0..1, brightening toward
// `_pulseColor`, white by default) and a texture by sprite name (`_tex`, `_BaseMap` or
// `_MainTex`) for meshes.

#include <string>

#include "engine/math/Color.h"

namespace engine {

class Renderer;

struct MaterialLook {
    Color tint = Color::WHITE;
    float pulse = 0.0f;
    Color pulseColor = Color::WHITE;
    std::string texture;

    static MaterialLook Of(const Renderer& renderer);
    // `color` moved toward the pulse colour by the pulse, for shapes drawn without a texture.
    Color Brightened(const Color& color) const;
    // The light the pulse adds on top of a texture.
    Color PulseLight(float alpha) const;
};

}  // namespace engine
