#pragma once
// Punches and shakes: a tween that moves a value through a path of offsets around the value it
// found at start, ending back on it. The path is made when the tween is made (shakes draw from
// engine::Random then). Linear ease by default: the path already carries the motion's shape.
// The transform shortcuts use it; other modules can too, through Tweens::Create.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// Waypoints of a punch: out along `punch`, back past the start by `elasticity` (0 to 1) of the
// swing, and so on, shrinking to nothing. About `vibrato` swings a second, at least two.
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Waypoints of a shake: about `vibrato` random jolts a second (at least two) within `strength`
// on each axis, each roughly opposite the last, turned by up to `randomness` degrees (0 to 180),
// shrinking to nothing when `fadeOut`. A strength with no z shakes in the x-y plane only.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);

class VibrationTween : public TweenOptions<VibrationTween> {
public:
    using Capture = std::function<void()>;
    using Apply = std::function<void(const Vector3& offset)>;

    // `capture` reads the start value when the tween starts; `apply` sets start plus offset.
    // `smooth` eases each segment of the path in and out (punches); otherwise they are straight.
    VibrationTween(std::vector<Vector3> offsets, float duration, Capture capture, Apply apply, bool smooth);

    const std::vector<Vector3>& Offsets() const { return offsets_; }
    // The offset at `t01` of the path.
    Vector3 OffsetAt(float t01) const;

protected:
    void CaptureStart() override;
    void Render(int loop, double position, const CallbackMode& mode) override;
    void RenderBeforeStart() override;

private:
    std::vector<Vector3> offsets_;
    Capture capture_;
    Apply apply_;
    bool smooth_;
};

}  // namespace engine
