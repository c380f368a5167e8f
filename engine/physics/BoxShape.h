#pragma once
// An oriented box in world space, as a collider or a query sees it.

#include "engine/math/Math.h"

namespace engine {

struct BoxShape {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.0f, 0.0f, 0.0f};  // non-negative, along the box's own axes
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
