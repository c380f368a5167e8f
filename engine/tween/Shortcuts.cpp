/*
 * Makes ready-to-run tweens for a Transform's position, scale and rotation. Plain moves go through
 * Tweens::To with a getter and a setter; jumps and Euler rotations use the two Tweener subclasses
 * here, which change the captured end values or the path between them. Punches and shakes compute
 * a list of offsets first and play it through MakeVibration, around the value found at the start.
 * The getters and setters hold a bare pointer to the Transform, so each tween is also given it as
 * its target.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Euler angles eased per axis; in Fast mode each end is first brought within 180 degrees of its start.
class EulerRotationTweener : public Tweener<Vector3> {
public:
    // Only the mode is kept here; the end angles stay as given until the start is known.
    EulerRotationTweener(Getter getter, Setter setter, const Vector3& end, float duration, RotateMode mode)
        : Tweener<Vector3>(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

protected:
    void OnValuesCaptured(Vector3& start, Vector3& end) override {
        // In the other modes the end is used as it is, so going from 0 to 720 makes two full
        // turns.
        if (mode_ != RotateMode::Fast) return;
        // Each axis takes its shorter way round: from 350 to 10 the difference is 20, so the end
        // becomes 370 and the angle does not run back through 180.
        for (int axis = 0; axis < 3; ++axis)
            end[axis] = start[axis] + Mathf::DeltaAngle(start[axis], end[axis]);
    }

private:
    RotateMode mode_;
};

// Moves in a straight line to the end and adds equal hops on y. The hops follow the eased
// progress, not the time, so the ease shapes the travel and the hops together.
class JumpTweener : public Tweener<Vector3> {
public:
    // A jump count of 0 or less becomes 1, so there is always one hop.
    JumpTweener(Getter getter, Setter setter, const Vector3& end, float duration, float power, int jumps)
        : Tweener<Vector3>(std::move(getter), std::move(setter), end, duration),
          power_(power),
          jumps_(std::max(jumps, 1)) {}

protected:
    Vector3 Evaluate(const Vector3& from, const Vector3& to, float eased) const override {
        Vector3 value = LerpUnclamped(from, to, eased);
        const float phase = eased * float(jumps_);
        // The fraction is the place within the current hop. With 2 jumps, eased 0.25 gives u =
        // 0.5, the top of the first hop, and eased 0.5 gives 0, the landing between them.
        float u = phase - std::floor(phase);
        // An ease such as Back goes past the ends; without this, eased 1.1 with 2 jumps would give
        // u = 0.2 and start another hop after the landing.
        if (eased >= 1.0f || eased <= 0.0f) u = 0.0f;
        // 4u(1 - u) peaks at 1 when u = 0.5, so power_ is the height of each hop above the
        // straight line. At u = 0.2 it is 0.64 of that height.
        value.y += power_ * 4.0f * u * (1.0f - u);
        return value;
    }

private:
    float power_;
    int jumps_;
};

// For tweens from Tweens::Create, which is not passed the target here as Tweens::To is. Returning
// the tween's own type lets the call wrap the creation.
template <class TTweener>
TTweener& Targeted(TTweener& tween, Transform& transform) {
    tween.SetTarget(&transform);
    return tween;
}

// These accessors are free functions so that TweenAxis and MakeVibration can take them as plain
// function pointers.
Vector3 WorldPosition(const Transform& t) {
    return t.position();
}
Vector3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
Vector3 LocalScale(const Transform& t) {
    return t.localScale();
}
Quaternion LocalRotation(const Transform& t) {
    return t.localRotation();
}
void SetWorldPosition(Transform& t, const Vector3& v) {
    t.SetPosition(v);
}
void SetLocalPosition(Transform& t, const Vector3& v) {
    t.SetLocalPosition(v);
}
void SetLocalScale(Transform& t, const Vector3& v) {
    t.SetLocalScale(v);
}

// One axis of a vector property; the other two are left as they are at each step.
Tweener<float>& TweenAxis(Transform& transform, float end, float duration, int axis,
                          Vector3 (*get)(const Transform&), void (*set)(Transform&, const Vector3&)) {
    Transform* t = &transform;
    return Tweens::To<float>(
        t, [t, axis, get] { return get(*t)[axis]; },
        [t, axis, get, set](float value) {
            // The vector is read afresh at each step instead of being kept from the start, so
            // tweens on x and y of the same transform can run together without undoing each other.
            Vector3 v = get(*t);
            v[axis] = value;
            set(*t, v);
        },
        end, duration);
}

// Shared by the world and local jumps. The flag is copied into both lambdas, so the reading and
// the writing always use the same space.
Tweener<Vector3>& MakeJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                           bool local) {
    Transform* t = &transform;
    auto get = [t, local] { return local ? t->localPosition() : t->position(); };
    auto set = [t, local](Vector3 v) { local ? t->SetLocalPosition(v) : t->SetPosition(v); };
    return Targeted(Tweens::Create<JumpTweener>(get, set, end, duration, power, jumps), transform);
}

// The start comes from the transform as Euler angles, and the mode decides in OnValuesCaptured
// whether the end is brought near it.
Tweener<Vector3>& MakeEulerRotation(Transform& transform, Vector3 end, float duration, RotateMode mode,
                                    bool local) {
    Transform* t = &transform;
    auto get = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
    auto set = [t, local](Vector3 v) { local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v); };
    return Targeted(Tweens::Create<EulerRotationTweener>(get, set, end, duration, mode), transform);
}

// A vibration around the value its transform has when the tween starts.
template <class T>
VibrationTween& MakeVibration(Transform& transform, std::vector<Vector3> offsets, float duration,
                              T (*get)(const Transform&),
                              std::function<void(Transform&, const T&, const Vector3&)> set, bool smooth) {
    Transform* t = &transform;
    // Shared by both lambdas below: the first fills it, the second reads it. A plain value
    // captured by copy would give each its own, and the setter would never see the captured start.
    auto start = std::make_shared<T>();
    // The setter adds each offset to the stored start, not to the current value, so offsets don't
    // pile up. Other changes to the same property are overwritten while this plays.
    auto& tween = Tweens::Create<VibrationTween>(
        std::move(offsets), duration, [t, start, get] { *start = get(*t); },
        [t, start, set](const Vector3& offset) { set(*t, *start, offset); }, smooth);
    tween.SetTarget(&transform);
    return tween;
}

void SetOffsetPosition(Transform& t, const Vector3& start, const Vector3& offset) {
    t.SetLocalPosition(start + offset);
}
void SetSnappedOffsetPosition(Transform& t, const Vector3& start, const Vector3& offset) {
    // The sum is rounded, not the offset: start 0.3 plus offset 1.4 is 1.7 and is set as 2,
    // whereas rounding the offset alone would leave 1.3.
    const Vector3 v = start + offset;
    t.SetLocalPosition(Vector3(std::round(v.x), std::round(v.y), std::round(v.z)));
}
void SetOffsetScale(Transform& t, const Vector3& start, const Vector3& offset) {
    t.SetLocalScale(start + offset);
}
void SetOffsetRotation(Transform& t, const Quaternion& start, const Vector3& offset) {
    // The offset is in degrees per axis and is multiplied onto the start; the order matters, as
    // quaternion products don't commute. Normalize removes the rounding error in the product's
    // length.
    t.SetLocalRotation(Normalize(start * Euler(offset)));
}

}  // namespace

// Writes all three axes at each step, so it can't share the position with a tween of a single
// axis; use the per-axis versions for that.
Tweener<Vector3>& TweenPosition(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}
// The per-axis versions differ only in the index, 0 to 2 for x to z, and in the accessor pair;
// both accessors must belong to the same property.
Tweener<float>& TweenPositionX(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 0, WorldPosition, SetWorldPosition);
}
Tweener<float>& TweenPositionY(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 1, WorldPosition, SetWorldPosition);
}
Tweener<float>& TweenPositionZ(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 2, WorldPosition, SetWorldPosition);
}

// Works in the parent's space, so the transform still follows a parent that moves meanwhile.
Tweener<Vector3>& TweenLocalPosition(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration);
}
Tweener<float>& TweenLocalPositionX(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 0, LocalPosition, SetLocalPosition);
}
Tweener<float>& TweenLocalPositionY(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 1, LocalPosition, SetLocalPosition);
}
Tweener<float>& TweenLocalPositionZ(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 2, LocalPosition, SetLocalPosition);
}

Tweener<Vector3>& TweenScale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Tweens::To<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}
// One number serves all three axes, so a non-uniform scale ends up uniform.
Tweener<Vector3>& TweenScale(Transform& transform, float uniformEnd, float duration) {
    return TweenScale(transform, Vector3(uniformEnd), duration);
}
// Runs until it is stopped. The time is for one direction: 0.5 seconds makes a full pulse, there
// and back, last 1 second.
Tweener<Vector3>& TweenScalePulse(Transform& transform, float from, float to, float seconds) {
    // InOutCubic has no speed at either end, so the Yoyo turns come without a jerk.
    return TweenScale(transform, to, seconds)
        .From(Vector3(from))
        .SetEase(Ease::InOutCubic)
        .SetLoops(INFINITE_LOOPS, LoopType::Yoyo);
}
Tweener<float>& TweenScaleX(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 0, LocalScale, SetLocalScale);
}
Tweener<float>& TweenScaleY(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 1, LocalScale, SetLocalScale);
}
Tweener<float>& TweenScaleZ(Transform& transform, float end, float duration) {
    return TweenAxis(transform, end, duration, 2, LocalScale, SetLocalScale);
}

// Eases the three angles separately, so it can make more than one turn when the mode isn't Fast.
Tweener<Vector3>& TweenRotation(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode) {
    return MakeEulerRotation(transform, endDegrees, duration, mode, false);
}
// A quaternion holds only an orientation, so full turns are lost here; use the Vector3 overload
// for those.
Tweener<Quaternion>& TweenRotation(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return Tweens::To<Quaternion>(
        t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end, duration);
}
// Same as the world version, but both reads and writes the angles relative to the parent.
Tweener<Vector3>& TweenLocalRotation(Transform& transform, Vector3 endDegrees, float duration,
                                     RotateMode mode) {
    return MakeEulerRotation(transform, endDegrees, duration, mode, true);
}
Tweener<Quaternion>& TweenLocalRotation(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return Tweens::To<Quaternion>(
        t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration);
}

// The end is a world position, and the hops rise along world y.
Tweener<Vector3>& TweenJump(Transform& transform, Vector3 end, float jumpPower, int jumps, float duration) {
    return MakeJump(transform, end, jumpPower, jumps, duration, false);
}
// Here the hops rise along the parent's y axis, so a tilted parent tilts them.
Tweener<Vector3>& TweenLocalJump(Transform& transform, Vector3 end, float jumpPower, int jumps,
                                 float duration) {
    return MakeJump(transform, end, jumpPower, jumps, duration, true);
}

VibrationTween& TweenPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                   float elasticity) {
    // The offsets are worked out now, at creation, while the start value is read only when the
    // tween starts. The type is spelled out because it can't be deduced from a function passed for
    // a std::function parameter. Punches pass true for smooth, shakes false.
    return MakeVibration<Vector3>(transform, PunchOffsets(punch, duration, vibrato, elasticity), duration,
                                  LocalPosition, SetOffsetPosition, true);
}
VibrationTween& TweenPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                float elasticity) {
    // The punch is added to the scale, not multiplied: an offset of 0.2 takes a scale of 1 to 1.2
    // and a scale of 3 to 3.2.
    return MakeVibration<Vector3>(transform, PunchOffsets(punch, duration, vibrato, elasticity), duration,
                                  LocalScale, SetOffsetScale, true);
}
VibrationTween& TweenPunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato,
                                   float elasticity) {
    // The start is kept as a quaternion, so the offsets turn away from the real orientation and
    // not from angles read back from it.
    return MakeVibration<Quaternion>(transform, PunchOffsets(punchDegrees, duration, vibrato, elasticity),
                                     duration, LocalRotation, SetOffsetRotation, true);
}

// Equal strength on all axes; the Vector3 overload does the work and can leave an axis still with
// a 0.
VibrationTween& TweenShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut) {
    return TweenShakePosition(transform, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}
VibrationTween& TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut) {
    // Snapping only swaps the setter; the offsets are computed the same way with or without it.
    return MakeVibration<Vector3>(transform, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                                  duration, LocalPosition,
                                  snapping ? SetSnappedOffsetPosition : SetOffsetPosition, false);
}
VibrationTween& TweenShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato,
                                   float randomness, bool fadeOut) {
    return TweenShakeRotation(transform, duration, Vector3(strengthDegrees), vibrato, randomness, fadeOut);
}
VibrationTween& TweenShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees, int vibrato,
                                   float randomness, bool fadeOut) {
    // Strength is in degrees per axis, since SetOffsetRotation passes each offset to Euler.
    return MakeVibration<Quaternion>(transform,
                                     ShakeOffsets(duration, strengthDegrees, vibrato, randomness, fadeOut),
                                     duration, LocalRotation, SetOffsetRotation, false);
}
VibrationTween& TweenShakeScale(Transform& transform, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut) {
    return TweenShakeScale(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
VibrationTween& TweenShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                                float randomness, bool fadeOut) {
    // As with the punch, the offsets add to the starting scale, so the same strength shows more on
    // a small object than on a large one.
    return MakeVibration<Vector3>(transform, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut),
                                  duration, LocalScale, SetOffsetScale, false);
}

}  // namespace engine
