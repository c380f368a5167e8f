/*
 * Computes a canvas scale factor from the settings and a given screen size, without storing
 * anything.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    float factor = 1.0f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        factor = scaleFactor;
    } else if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && screenSize.x > 0.0f &&
               screenSize.y > 0.0f) {
        const float widthRatio = screenSize.x / referenceResolution.x;
        const float heightRatio = screenSize.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                const float match = Mathf::Clamp01(matchWidthOrHeight);
                // Blending logarithms treats doubling and halving evenly. For a 1600x600 screen
                // against 800x600 the ratios are 2 and 1; a match of 0.5 gives about 1.41, while
                // Expand gives 1 and Shrink 2.
                factor =
                    std::exp2(Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), match));
                break;
            }
            case ScreenMatchMode::Expand:
                factor = std::min(widthRatio, heightRatio);
                break;
            case ScreenMatchMode::Shrink:
                factor = std::max(widthRatio, heightRatio);
                break;
        }
    }
    // Also covers a constant factor that is zero, negative or NaN.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

}  // namespace engine
