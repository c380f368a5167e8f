/*
 * Boils a renderer's material and property block down to a few plain values for drawing.
 * MaterialLook::Of sets up a Sources over the two property sets and asks it for each value; a
 * lookup that finds nothing leaves its output alone, so the defaults in MaterialLook stand.
 * Brightened and PulseLight then turn the pulse into colours.
 */
#include "engine/platform/sdl/renderer/MaterialLook.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

struct Ids {
    int tints[4] = {Shader::PropertyToID("_tint"), Shader::PropertyToID("_Color"),
                    Shader::PropertyToID("_baseColor"), Shader::PropertyToID("_BaseColor")};
    int textures[3] = {Shader::PropertyToID("_tex"), Shader::PropertyToID("_BaseMap"),
                       Shader::PropertyToID("_MainTex")};
    int alpha = Shader::PropertyToID("_alpha");
    int pulse = Shader::PropertyToID("_pulse");
    int pulseColor = Shader::PropertyToID("_pulseColor");
};

// Looks the names up once, on the first call, and reuses the numbers from then on.
const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

// Overrides first, then the material.
struct Sources {
    const ShaderProperties* overrides;
    const ShaderProperties* base;

    // Either source may be null. A colour stored as a vector counts as well.
    bool FindColor(int id, Color& out) const {
        for (const ShaderProperties* source : {overrides, base}) {
            if (source &&
                (source->Has(id, ShaderPropertyType::Color) || source->Has(id, ShaderPropertyType::Vector))) {
                out = source->GetColor(id);
                return true;
            }
        }
        return false;
    }
    bool FindFloat(int id, float& out) const {
        for (const ShaderProperties* source : {overrides, base}) {
            if (source &&
                (source->Has(id, ShaderPropertyType::Float) || source->Has(id, ShaderPropertyType::Int))) {
                out = source->GetFloat(id);
                return true;
            }
        }
        return false;
    }
    bool FindTexture(int id, std::string& out) const {
        for (const ShaderProperties* source : {overrides, base}) {
            if (source && source->Has(id, ShaderPropertyType::Texture)) {
                out = source->GetTexture(id);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

MaterialLook MaterialLook::Of(const Renderer& renderer) {
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    const Sources sources{renderer.HasPropertyBlock() ? &renderer.propertyBlock().properties() : nullptr,
                          material ? &material->properties() : nullptr};
    const Ids& ids = PropertyIds();
    MaterialLook look;
    // Name order comes before source order: _tint in the material beats _Color in the property
    // block, because both sources are tried for one name before the next name.
    for (int id : ids.tints) {
        if (sources.FindColor(id, look.tint)) break;
    }
    for (int id : ids.textures) {
        if (sources.FindTexture(id, look.texture)) break;
    }
    float alpha = 1.0f;
    // A tint alpha of 0.8 with _alpha at 0.5 gives 0.4.
    if (sources.FindFloat(ids.alpha, alpha)) look.tint.a *= std::clamp(alpha, 0.0f, 1.0f);
    sources.FindFloat(ids.pulse, look.pulse);
    look.pulse = std::clamp(look.pulse, 0.0f, 1.0f);
    sources.FindColor(ids.pulseColor, look.pulseColor);
    return look;
}

Color MaterialLook::Brightened(const Color& color) const {
    if (pulse <= 0.0f) return color;
    // With pulse 0.5 and a white pulse colour, a channel at 0.2 becomes 0.6. The alpha is put back
    // so that a pulse does not change the opacity.
    Color result = Color::LerpUnclamped(color, pulseColor, pulse);
    result.a = color.a;
    return result;
}

Color MaterialLook::PulseLight(float alpha) const {
    return {pulseColor.r * pulse, pulseColor.g * pulse, pulseColor.b * pulse, alpha};
}

}  // namespace engine
