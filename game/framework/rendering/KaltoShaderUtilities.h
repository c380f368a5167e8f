#pragma once
// Property ids of the framework's shaders, computed once when the program starts so that no call
// looks a property up by name.

#include "engine/render/Shader.h"

namespace game {

class KaltoShaderUtilities {
public:
    // The toon shader's surface values.
    struct KaltoToonKeywords {
        static inline const int tint = engine::Shader::PropertyToID("_tint");
        static inline const int texture = engine::Shader::PropertyToID("_tex");
        static inline const int maskColor = engine::Shader::PropertyToID("_alphaOverride");
        static inline const int exposure = engine::Shader::PropertyToID("_exposure");
        static inline const int alpha = engine::Shader::PropertyToID("_alpha");
        static inline const int alphaClip = engine::Shader::PropertyToID("_ClipAlpha");
        static inline const int pulse = engine::Shader::PropertyToID("_pulse");
        static inline const int pulseColor = engine::Shader::PropertyToID("_pulseColor");
        static inline const int tiling = engine::Shader::PropertyToID("_Tiling");
        static inline const int offset = engine::Shader::PropertyToID("_Offset");
    };

    // The outline pass, fed through a renderer's property block.
    struct KaltoPassKeywords {
        static inline const int outlineColor = engine::Shader::PropertyToID("_outlineColor");
        static inline const int outlineThickness = engine::Shader::PropertyToID("_outlineThickness");
        static inline const int outlineAlpha = engine::Shader::PropertyToID("_outlineAlpha");
    };

    // The lit shader's base values.
    struct StandardKeywords {
        static inline const int baseMap = engine::Shader::PropertyToID("_BaseMap");
        static inline const int baseColor = engine::Shader::PropertyToID("_BaseColor");
    };
};

}  // namespace game
