#pragma once
// A body the physics system moves each fixed step: velocity += gravity x dt (when useGravity and
// not kinematic), then position += velocity x dt, written to the transform's world position.
// Kinematic bodies move only through MovePosition or their transform. Rotation is not simulated;
// angularVelocity is kept for callers but not integrated.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f, 0.0f, 0.0f};
    Vector3 angularVelocity{0.0f, 0.0f, 0.0f};
    bool useGravity = true;
    bool isKinematic = false;
    float mass = 1.0f;  // values below 1e-7 count as 1e-7
    float drag = 0.0f;  // per second; velocity *= max(0, 1 - drag x dt) each step

    // The transform's world position and rotation.
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports at once, like writing the transform.
    void SetPosition(const Vector3& position);
    // Moves to `position` at the next fixed step; that step does not add velocity to the position.
    void MovePosition(const Vector3& position);
    // Ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void Integrate(float deltaTime, const Vector3& gravity);

    Vector3 pendingAcceleration_{0.0f, 0.0f, 0.0f};
    Vector3 pendingMove_{0.0f, 0.0f, 0.0f};
    bool hasPendingMove_ = false;
};

}  // namespace engine
