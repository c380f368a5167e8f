/*
 * Turns a collider's local center and radius into a world-space sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    // Radius 0.5 under scale (2, -3, 1) becomes 0.5 * 3 = 1.5.
    const float largest = std::max(scale.x, std::max(scale.y, scale.z));
    return SphereShape{t.TransformPoint(center), std::fabs(radius) * largest};
}

}  // namespace engine
