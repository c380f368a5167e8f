#pragma once
// Tweens of a Transform, targeted at it: Tweens::Kill(transform) stops them, and they end
// quietly when its object is destroyed. Positions and rotations are world space unless the name
// says Local; scale is always the local scale. Punches and shakes work on the local position,
// rotation and scale, and end back where they started.

#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/VibrationTween.h"

namespace engine {

enum class RotateMode {
    Fast,           // each angle the short way round (never more than 180 degrees)
    FastBeyond360,  // angles as given: (0, 720, 0) spins twice
};

Tweener<Vector3>& TweenPosition(Transform& transform, Vector3 end, float duration);
Tweener<float>& TweenPositionX(Transform& transform, float end, float duration);
Tweener<float>& TweenPositionY(Transform& transform, float end, float duration);
Tweener<float>& TweenPositionZ(Transform& transform, float end, float duration);

Tweener<Vector3>& TweenLocalPosition(Transform& transform, Vector3 end, float duration);
Tweener<float>& TweenLocalPositionX(Transform& transform, float end, float duration);
Tweener<float>& TweenLocalPositionY(Transform& transform, float end, float duration);
Tweener<float>& TweenLocalPositionZ(Transform& transform, float end, float duration);

Tweener<Vector3>& TweenScale(Transform& transform, Vector3 end, float duration);
Tweener<Vector3>& TweenScale(Transform& transform, float uniformEnd, float duration);
Tweener<float>& TweenScaleX(Transform& transform, float end, float duration);
Tweener<float>& TweenScaleY(Transform& transform, float end, float duration);
Tweener<float>& TweenScaleZ(Transform& transform, float end, float duration);
// A uniform scale swinging from `from` to `to` and back for ever, `seconds` each way, easing in
// and out: the pulse that draws the eye to a control.
Tweener<Vector3>& TweenScalePulse(Transform& transform, float from, float to, float seconds);

// Euler targets in degrees; quaternion targets take the shortest way.
Tweener<Vector3>& TweenRotation(Transform& transform, Vector3 endDegrees, float duration,
                                RotateMode mode = RotateMode::Fast);
Tweener<Quaternion>& TweenRotation(Transform& transform, Quaternion end, float duration);
Tweener<Vector3>& TweenLocalRotation(Transform& transform, Vector3 endDegrees, float duration,
                                     RotateMode mode = RotateMode::Fast);
Tweener<Quaternion>& TweenLocalRotation(Transform& transform, Quaternion end, float duration);

// Moves to `end` (x and z straight, with the ease) while y also makes `jumps` arcs (at least
// one) rising `jumpPower` above the straight line; lands exactly on `end`.
Tweener<Vector3>& TweenJump(Transform& transform, Vector3 end, float jumpPower, int jumps, float duration);
Tweener<Vector3>& TweenLocalJump(Transform& transform, Vector3 end, float jumpPower, int jumps,
                                 float duration);

// Punch: a swing along `punch` (degrees for rotation) that springs back; see PunchOffsets.
VibrationTween& TweenPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
VibrationTween& TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f);
VibrationTween& TweenPunchRotation(Transform& transform, Vector3 punchDegrees, float duration,
                                   int vibrato = 10, float elasticity = 1.0f);

// Shake: random jolts within `strength` (the same on every axis, or per axis); see
// ShakeOffsets. `snapping` keeps the shaken values on whole numbers.
VibrationTween& TweenShakePosition(Transform& transform, float duration, float strength = 1.0f,
                                   int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                   bool fadeOut = true);
VibrationTween& TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                   float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
VibrationTween& TweenShakeRotation(Transform& transform, float duration, float strengthDegrees = 90.0f,
                                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
VibrationTween& TweenShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees,
                                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
VibrationTween& TweenShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
VibrationTween& TweenShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
