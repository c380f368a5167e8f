#pragma once
// A sphere collider: `radius` in local units, scaled by the largest absolute component of the
// transform's world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape WorldShape() const override;
};

}  // namespace engine
