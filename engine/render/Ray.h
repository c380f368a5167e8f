#pragma once
// A half-line from `origin` along `direction` (a unit vector when made with Ray::Between or by
// a camera).

#include "engine/math/Math.h"
#include "engine/math/VectorMath.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    // The direction is normalised; a zero direction stays zero.
    static Ray Toward(Vector3 origin, Vector3 direction) { return {origin, Normalized(direction)}; }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
