/*
 * Works out where a camera stands and looks, at most once a frame while it stays enabled, from its
 * body, its targets and its own transform. Position comes first because the look direction is
 * measured from the new spot. Enabling and disabling enter it in the world's VirtualCameraSystem
 * and take it out.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/FollowOffsetBody.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"

namespace engine {

namespace {

constexpr float LOOK_EPSILON = 1e-6f;

}  // namespace

FollowOffsetBody* VirtualCamera::body() const {
    return GetComponent<FollowOffsetBody>();
}

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    if (World::HasCurrent()) World::Current().GetSystem<VirtualCameraSystem>().MoveToTop(*this);
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    if (lastUpdateFrame_ == Time::frameCount() && hasState_) return;
    lastUpdateFrame_ = Time::frameCount();

    Transform& own = transform();
    Vector3 position = own.position();
    if (const FollowOffsetBody* followBody = body(); followBody && Follow) {
        const Vector3 desired = followBody->DesiredPosition(Follow->position(), Follow->rotation());
        if (followBody->damping > 0.0f && hasState_ && deltaTime > 0.0f) {
            // Exponential decay makes the chase independent of frame rate: with damping 0.5, a
            // step of 0.1 s closes 18% of the gap, as do two steps of 0.05 s towards a still
            // target.
            const float k = 1.0f - std::exp(-deltaTime / followBody->damping);
            position = state_.position + (desired - state_.position) * k;
        } else {
            position = desired;
        }
        own.SetPosition(position);
    }

    Quaternion rotation = own.rotation();
    if (LookAt) {
        const Vector3 toTarget = LookAt->position() - position;
        // A target on the camera's own spot gives no direction, so the rotation is left as it was.
        if (SqrMagnitude(toTarget) > LOOK_EPSILON * LOOK_EPSILON) {
            rotation = LookRotation(toTarget, VECTOR3_UP);
            own.SetRotation(rotation);
        }
    }

    state_ = CameraState{position, rotation, fieldOfView};
    hasState_ = true;
}

void VirtualCamera::OnEnable() {
    World::Current().GetSystem<VirtualCameraSystem>().Register(*this);
    // Forgets the old state, so the next update goes straight to the desired position instead of
    // gliding from where the camera was before it was disabled. It also lets that update run in a
    // frame already counted.
    hasState_ = false;
}

void VirtualCamera::OnDisable() {
    if (!World::HasCurrent()) return;
    if (auto* system = World::Current().FindSystem<VirtualCameraSystem>()) system->Unregister(*this);
}

}  // namespace engine
