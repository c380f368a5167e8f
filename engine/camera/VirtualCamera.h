#pragma once
// A camera view the CameraBrain can take: where the rendering camera should stand, where it looks
// and how wide it sees. The brain picks the live one by Priority (ties: the latest activated) and
// updates every enabled virtual camera once per frame in its late pass.
//
// Position: with a FollowOffsetBody on this object and a Follow target, the body's offset from the
// target; otherwise the transform's position. Rotation: looking at LookAt when set, otherwise the
// transform's rotation. The computed state is written back to this object's transform.

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class FollowOffsetBody;

class VirtualCamera : public Component {
public:
    int Priority = 10;
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    float fieldOfView = 60.0f;  // vertical, degrees

    // The follow-offset body on this object, or nullptr.
    FollowOffsetBody* body() const;
    // The state of the latest update.
    const CameraState& State() const { return state_; }

    // Makes this camera the latest activated among those of equal priority. Runs on enable.
    void MoveToTopOfPrioritySubqueue();
    // Recomputes the state; once per frame however often it is called. The brain calls it.
    void UpdateCameraState(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraState state_;
    int lastUpdateFrame_ = -1;
    bool hasState_ = false;
};

}  // namespace engine
