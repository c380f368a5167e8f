#pragma once
// A box collider: `size` in local units, scaled by the transform's world scale and turned by its
// world rotation.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};

    ColliderShape WorldShape() const override;
};

}  // namespace engine
