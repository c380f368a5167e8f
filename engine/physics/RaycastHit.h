#pragma once
// What a ray query found. The collider pointer is valid for the frame of the query only.

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f, 0.0f, 0.0f};
    Vector3 normal{0.0f, 0.0f, 0.0f};  // unit, pointing out of the surface that was hit
    float distance = 0.0f;             // along the ray from its origin
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
