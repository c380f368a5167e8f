#pragma once
// The body of a virtual camera that keeps it at a fixed offset from its Follow target. It sits on
// the virtual camera's object; without one, a virtual camera stays where its transform is.

#include "engine/camera/FollowBindingMode.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class FollowOffsetBody : public Component {
public:
    bool IsBehaviour() const override { return false; }

    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    FollowBindingMode bindingMode = FollowBindingMode::WorldSpace;
    // Time constant of the chase in seconds: the gap shrinks by a factor e every `damping`
    // seconds. 0 follows exactly.
    float damping = 0.0f;

    // Where the camera wants to be for a target at this position and rotation.
    Vector3 DesiredPosition(const Vector3& targetPosition, const Quaternion& targetRotation) const;
};

}  // namespace engine
