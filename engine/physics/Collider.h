#pragma once
// Base of the physics shapes. A collider takes part in trigger contacts and queries while it is
// enabled on an active object. It belongs to the Rigidbody on its own object or, failing that,
// on the nearest ancestor. Shapes follow the transform's world position, rotation and scale.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};  // local space
    bool isTrigger = false;

    // The Rigidbody on this object or the nearest ancestor; nullptr when there is none.
    Rigidbody* attachedRigidbody() const;
    // The world-space axis-aligned box around the shape.
    Bounds bounds() const;
    // The shape as it stands in the world now.
    virtual ColliderShape WorldShape() const = 0;

    // The point of the shape nearest to `worldPoint`; the point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& worldPoint) const;
    // The first crossing of the ray into the shape within maxDistance. A ray that starts inside
    // the shape does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Registration with the physics system; subclasses must not hide these.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
