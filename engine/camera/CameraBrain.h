#pragma once
// Sits on the rendering Camera's object and drives its transform and field of view from the live
// virtual camera. A change of live camera blends position, rotation and field of view over
// `defaultBlend` (a new change during a blend starts from where the picture is). Impulses from
// ImpulseSource components are added to the position on top. While no virtual camera is live the
// camera is left alone, and the next one blends in from wherever it stands.
//
// It works in LateUpdate with execution order 9000: after the game's own LateUpdates (order 0),
// so targets they move are seen the same frame, and before camera-facing components (9999).

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
public:
    static constexpr int EXECUTION_ORDER = 9000;

    CameraBlendDefinition defaultBlend;
    // Blends and shakes run on unscaled time when set.
    bool ignoreTimeScale = false;

    // Raised when the live camera changes: (incoming, outgoing); either may be null.
    Event<VirtualCamera*, VirtualCamera*> CameraActivatedEvent;

    VirtualCamera* ActiveVirtualCamera() const { return activeCamera_.Get(); }
    bool IsBlending() const { return blending_; }
    // The state last written to the camera, shake included.
    const CameraState& OutputState() const { return output_; }

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void LateUpdate() override;

private:
    void SwitchTo(VirtualCamera* incoming);
    void Apply(const CameraState& state);
    CameraState CurrentCameraState() const;

    Ref<VirtualCamera> activeCamera_;
    CameraState output_;    // shake included
    CameraState unshaken_;  // what the blend produced
    bool hasOutput_ = false;
    bool blending_ = false;
    double blendElapsed_ = 0.0;
    Ref<VirtualCamera> blendFromCamera_;  // follows the outgoing camera while it stays enabled
    CameraState blendFrom_;
};

}  // namespace engine
