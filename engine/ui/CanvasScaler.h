#pragma once
// Sets the scale factor of the canvas on its object: a constant factor, or one derived from the
// screen size against a reference resolution.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height; in between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;

    // Always positive and finite; 1 for degenerate settings.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
