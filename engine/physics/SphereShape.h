#pragma once
// A sphere in world space, as a collider or a query sees it.

#include "engine/math/Math.h"

namespace engine {

struct SphereShape {
    Vector3 center{0.0f, 0.0f, 0.0f};
    float radius = 0.0f;
};

}  // namespace engine
