/*
 * Moves a body's transform once per physics step from gathered forces, velocity and an optional
 * queued move. AddForce and MovePosition leave the transform alone; Integrate uses up what they
 * stored, so forces given between two steps add up while the last queued move wins. Enabling and
 * disabling the component adds it to and takes it from the current world's PhysicsSystem.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

constexpr float MINIMUM_MASS = 1e-7f;

}  // namespace

Vector3 Rigidbody::position() const {
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform().SetPosition(position);
    // Drops a queued move, which would otherwise undo the teleport at the next step.
    hasPendingMove_ = false;
}

void Rigidbody::MovePosition(const Vector3& position) {
    pendingMove_ = position;
    hasPendingMove_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    const float bodyMass = std::max(mass, MINIMUM_MASS);
    // The first two modes wait for Integrate to multiply by the step time; the last two change
    // velocity at once. With mass 2, a force of 10 over a 0.02 s step adds 0.1, an impulse of 10
    // adds 5.
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / bodyMass;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / bodyMass;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::Integrate(float deltaTime, const Vector3& gravity) {
    if (isKinematic) {
        // Cleared so that forces gathered earlier cannot fire once the body stops being kinematic.
        pendingAcceleration_ = VECTOR3_ZERO;
        if (hasPendingMove_) transform().SetPosition(pendingMove_);
        hasPendingMove_ = false;
        return;
    }
    Vector3 acceleration = pendingAcceleration_;
    if (useGravity) acceleration += gravity;
    pendingAcceleration_ = VECTOR3_ZERO;
    // Velocity changes before position, so the move below already includes this step's
    // acceleration.
    velocity += acceleration * deltaTime;
    // The floor at 0 stops strong drag from reversing the motion: drag 60 over 0.02 s gives 1 -
    // 1.2 = -0.2, which becomes 0.
    if (drag > 0.0f) velocity *= std::max(0.0f, 1.0f - drag * deltaTime);

    if (hasPendingMove_) {
        hasPendingMove_ = false;
        transform().SetPosition(pendingMove_);
        return;
    }
    transform().SetPosition(transform().position() + velocity * deltaTime);
}

void Rigidbody::OnEnable() {
    World::Current().GetSystem<PhysicsSystem>().RegisterBody(*this);
}

void Rigidbody::OnDisable() {
    if (!World::HasCurrent()) return;
    if (auto* system = World::Current().FindSystem<PhysicsSystem>()) system->UnregisterBody(*this);
}

}  // namespace engine
