/*
 * Links a collider to its body, to the physics system and to the shape tests. Geometry questions
 * go to ShapeTests with a fresh WorldShape(), so they follow the transform without any update
 * call. Enabling and disabling keep the system's list in step.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // A body that is no longer alive is passed over and the climb goes on to the ancestors.
        if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->IsAlive()) return body;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    return ShapeTests::BoundsOf(WorldShape());
}

Vector3 Collider::ClosestPoint(const Vector3& worldPoint) const {
    return ShapeTests::ClosestPoint(WorldShape(), worldPoint);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Vector3 direction = Normalized(ray.direction);
    // A zero direction cannot hit; on a miss `hit` keeps its old contents.
    if (direction == VECTOR3_ZERO) return false;
    const auto found = ShapeTests::Raycast(ray.origin, direction, WorldShape(), maxDistance);
    if (!found) return false;
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

void Collider::OnEnable() {
    World::Current().GetSystem<PhysicsSystem>().RegisterCollider(*this);
}

void Collider::OnDisable() {
    // Disabling can happen when the world or the system is already gone, and then there is nothing
    // to leave.
    if (!World::HasCurrent()) return;
    if (auto* system = World::Current().FindSystem<PhysicsSystem>()) system->UnregisterCollider(*this);
}

}  // namespace engine
