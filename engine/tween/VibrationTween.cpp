/*
 * Builds lists of offsets for punches and shakes and plays such a list as a tween. Both builders
 * start and end on zero and put swings - 1 peaks between, which gives one segment per swing. On
 * each render OffsetAt turns eased progress into a point on that path, and apply_ receives it.
 * CaptureStart runs the caller's capture, which records the value the offsets are added to.
 */
#include "engine/tween/VibrationTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

namespace {

// Ten swings a second over 0.5 seconds give 5. The minimum of 2 leaves room for one peak and keeps
// the swings - 1 divisors above zero; a duration that isn't finite also gives 2.
int SwingCount(float duration, int vibrato) {
    const float swings =
        std::isfinite(duration) ? float(std::max(vibrato, 0)) * std::max(duration, 0.0f) : 0.0f;
    return std::max(2, int(std::lround(swings)));
}

// A direction roughly opposite `previous`, turned by up to `randomness` degrees.
Vector3 NextShakeDirection(Vector3 previous, float randomness, bool planar) {
    const float turn = Random::Range(-randomness, randomness);
    if (planar) {
        // Negating both components points the angle the opposite way: after a jolt along +x, a
        // turn of 30 degrees heads to 210.
        const float angle = std::atan2(-previous.y, -previous.x) + turn * Mathf::DEG2RAD;
        return Vector3(std::cos(angle), std::sin(angle), 0.0f);
    }
    const Vector3 away = -previous;
    // The axis must be perpendicular to `away` for the turn to have its full angle. The cross
    // product vanishes when its inputs are parallel, hence the two fallbacks.
    Vector3 axis = Normalized(Cross(away, Random::onUnitSphere()));
    if (axis == VECTOR3_ZERO) axis = Normalized(Cross(away, VECTOR3_UP));
    if (axis == VECTOR3_ZERO) axis = VECTOR3_RIGHT;
    return Normalized(AngleAxis(turn, axis) * away);
}

}  // namespace

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    const int swings = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets{VECTOR3_ZERO};
    for (int k = 1; k < swings; ++k) {
        // With 5 swings the sizes are 1, 0.75, 0.5 and 0.25. A punch of 10 with elasticity 0.5
        // then visits 0, 10, -3.75, 5, -1.25 and 0.
        const float size = float(swings - k) / float(swings - 1);
        const float side = k % 2 == 1 ? 1.0f : -elasticity;
        offsets.push_back(punch * (size * side));
    }
    offsets.push_back(VECTOR3_ZERO);
    return offsets;
}

std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    const bool planar = strength.z == 0.0f;
    const int swings = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets{VECTOR3_ZERO};
    Vector3 direction;
    if (planar) {
        const float angle = Random::Range(0.0f, 360.0f) * Mathf::DEG2RAD;
        direction = Vector3(std::cos(angle), std::sin(angle), 0.0f);
    } else {
        direction = Random::onUnitSphere();
    }
    for (int k = 1; k < swings; ++k) {
        if (k > 1) direction = NextShakeDirection(direction, randomness, planar);
        const float size = fadeOut ? float(swings - k) / float(swings - 1) : 1.0f;
        offsets.push_back(Scale(direction, strength) * size);
    }
    offsets.push_back(VECTOR3_ZERO);
    return offsets;
}

VibrationTween::VibrationTween(std::vector<Vector3> offsets, float duration, Capture capture, Apply apply,
                               bool smooth)
    : offsets_(std::move(offsets)), capture_(std::move(capture)), apply_(std::move(apply)), smooth_(smooth) {
    // OffsetAt calls front() on a path without segments, so the list must never be empty.
    if (offsets_.empty()) offsets_.push_back(VECTOR3_ZERO);
    if (!apply_) apply_ = [](const Vector3&) {};
    SetDurationSeconds(duration);
    Tween::SetEase(Ease::Linear);
}

Vector3 VibrationTween::OffsetAt(float t01) const {
    const int segments = int(offsets_.size()) - 1;
    if (segments <= 0) return offsets_.front();
    // Segments take equal shares of the progress: with 6 points, 0.5 becomes 2.5, halfway between
    // points 2 and 3. Clamping holds an overshooting ease at the ends of the path.
    const float t = Mathf::Clamp01(t01) * float(segments);
    // At full progress t equals the segment count, so the index is held at the last segment and u
    // becomes 1, landing on the final point.
    const int index = std::min(int(t), segments - 1);
    float u = Mathf::Clamp01(t - float(index));
    if (smooth_) u = u * u * (3.0f - 2.0f * u);
    return LerpUnclamped(offsets_[size_t(index)], offsets_[size_t(index) + 1], u);
}

void VibrationTween::CaptureStart() {
    if (capture_) capture_();
}

void VibrationTween::Render(int loop, double position, const CallbackMode&) {
    apply_(OffsetAt(EasedProgress(loop, position)));
}

void VibrationTween::RenderBeforeStart() {
    apply_(VECTOR3_ZERO);
}

}  // namespace engine
