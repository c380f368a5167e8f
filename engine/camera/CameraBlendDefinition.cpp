/*
 * Turns the seconds since a camera switch into the incoming camera's share of the picture.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"

namespace engine {

float CameraBlendDefinition::WeightAt(float elapsed) const {
    if (IsCut()) return 1.0f;
    const float t = Mathf::Clamp01(elapsed / time);
    switch (style) {
        case Style::Linear:
            return t;
        case Style::EaseInOut:
            // Smoothstep: t = 0.25 gives 0.0625 * 2.5 = 0.156, a slow start and a slow end.
            return t * t * (3.0f - 2.0f * t);
        case Style::Cut:
            break;
    }
    return 1.0f;
}

}  // namespace engine
