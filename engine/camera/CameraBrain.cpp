/*
 * Each late update refreshes the virtual cameras, finds the live one and writes its state, or a
 * mix of it and the outgoing view, to this object's transform and Camera. SwitchTo only sets up
 * where a blend starts; LateUpdate does the mixing, beginning in the same frame. The result
 * without shake is kept in unshaken_, so a blend that interrupts another does not start from a
 * shaken picture.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Frame times do not sum to round numbers; a blend that is this close to its end is over.
constexpr double BLEND_END_SLACK = 1e-5;

}  // namespace

void CameraBrain::LateUpdate() {
    const float deltaTime = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    VirtualCameraSystem& system = World::Current().GetSystem<VirtualCameraSystem>();

    // Updated before the choice is made, so both the live camera and an outgoing one have this
    // frame's state when they are mixed.
    for (VirtualCamera* camera : system.Cameras()) camera->UpdateCameraState(deltaTime);

    VirtualCamera* live = system.LiveCamera();
    if (live != activeCamera_.Get()) SwitchTo(live);
    if (!activeCamera_) return;  // nothing live: the camera is left alone

    const CameraState& target = activeCamera_->State();
    if (blending_) {
        // An outgoing camera that still moves carries its motion into the blend. Once it is
        // disabled or destroyed, blendFrom_ stays at the last state copied.
        if (blendFromCamera_ && blendFromCamera_->isActiveAndEnabled())
            blendFrom_ = blendFromCamera_->State();
        blendElapsed_ += deltaTime;
        if (blendElapsed_ + BLEND_END_SLACK >= defaultBlend.time) {
            blending_ = false;
            blendFromCamera_.Reset();
            unshaken_ = target;
        } else {
            unshaken_ = CameraState::Lerp(blendFrom_, target, defaultBlend.WeightAt(float(blendElapsed_)));
        }
    } else {
        unshaken_ = target;
    }
    hasOutput_ = true;
    Apply(unshaken_);
}

void CameraBrain::SwitchTo(VirtualCamera* incoming) {
    VirtualCamera* outgoing = activeCamera_.Get();
    // Before the first output there is no picture to blend from, so the first live camera cuts in.
    if (incoming && hasOutput_ && !defaultBlend.IsCut()) {
        if (blending_ || !outgoing) {
            // Interrupted blend, or nothing was live: start from the picture as it is.
            blendFrom_ = blending_ ? unshaken_ : CurrentCameraState();
            blendFromCamera_.Reset();
        } else {
            blendFrom_ = outgoing->State();
            blendFromCamera_ = Ref<VirtualCamera>(outgoing);
        }
        blending_ = true;
        blendElapsed_ = 0.0;
    } else {
        blending_ = false;
        blendFromCamera_.Reset();
    }
    // Set before the event is raised, so handlers that ask for the active camera get the incoming
    // one.
    activeCamera_ = Ref<VirtualCamera>(incoming);
    CameraActivatedEvent.Raise(incoming, outgoing);
}

CameraState CameraBrain::CurrentCameraState() const {
    const Camera* camera = GetComponent<Camera>();
    return CameraState{transform().position(), transform().rotation(),
                       camera ? camera->fieldOfView : unshaken_.fieldOfView};
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    const VirtualCameraSystem& system = World::Current().GetSystem<VirtualCameraSystem>();
    // The shake goes into output_ alone. Adding it to unshaken_ would leak it into the start of a
    // later blend.
    if (system.HasImpulses()) output_.position += system.ImpulseOffset(ignoreTimeScale);
    transform().SetPosition(output_.position);
    transform().SetRotation(output_.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = output_.fieldOfView;
}

}  // namespace engine
