#pragma once
// Where a camera is, where it looks and how wide it sees.

#include "engine/math/Math.h"

namespace engine {

struct CameraState {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees

    // Position and field of view straight, rotation the short way round; t clamped to [0, 1].
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine
