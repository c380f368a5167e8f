#pragma once
// How the brain moves from one live virtual camera to the next.

namespace engine {

struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, Linear };

    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds

    bool IsCut() const { return style == Style::Cut || !(time > 0.0f); }
    // The weight of the incoming camera after `elapsed` seconds, in [0, 1].
    float WeightAt(float elapsed) const;
};

}  // namespace engine
