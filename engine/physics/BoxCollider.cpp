/*
 * Builds the world box from the live transform on each call, with nothing cached.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    // A mirrored scale must not give negative half extents: size 2 at scale -3 gives 3.
    return BoxShape{t.TransformPoint(center), glm::abs(size * t.lossyScale()) * 0.5f, t.rotation()};
}

}  // namespace engine
