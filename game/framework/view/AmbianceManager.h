#pragma once
// Publishes the scene's sky, ground and fog settings as global shader values for the game's
// shaders. Sky, horizon and fog colours are authored in sRGB and published linear.

#include "engine/math/Color.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class AmbianceManager : public MonoSingleton<AmbianceManager> {
public:
    engine::Color shadowColor;
    engine::Color groundColor;
    engine::Color horizonColor;
    engine::Color skyColor;
    float horizonLength = 0.0f;
    float horizonShift = 0.0f;
    engine::Color fogColor;
    float linearFogStart = 100.0f;
    float linearFogDepth = 100.0f;
    float linearFogBlend = 1.0f;
    float verticalFogStart = -1.0f;
    float verticalFogDepth = 10.0f;
    float verticalFogBlend = 1.0f;

    void Awake() override;

    void ApplyParams() const;

    // Red, green and blue through the sRGB decoding curve; alpha unchanged.
    static engine::Color GammaToLinear(const engine::Color& color);
};

}  // namespace game
