/*
 * Stateless helpers for smoothing, interpolation, projection on a line, rotation differences and
 * random ground points. Both Decay overloads take their blend factor from DecayFactor, so floats
 * and vectors approach a target at the same rate.
 */
#include "game/framework/utilities/KaltoUtilities.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace game {

namespace {
// Lambda 10 and dt 0.1 give 1 - exp(-1), so about 0.63 of the gap closes. Two steps of dt leave
// the same gap as one step of 2 dt, because the exponentials multiply.
float DecayFactor(float lambda, float dt) {
    return engine::Mathf::Clamp01(1.0f - std::exp(-lambda * dt));
}
}  // namespace

engine::Vector3 KaltoUtilities::Decay(const engine::Vector3& from, const engine::Vector3& to, float lambda,
                                      float dt) {
    return from + (to - from) * DecayFactor(lambda, dt);
}

float KaltoUtilities::Decay(float from, float to, float lambda, float dt) {
    return from + (to - from) * DecayFactor(lambda, dt);
}

engine::Vector3 KaltoUtilities::ParabolicLerp(const engine::Vector3& start, const engine::Vector3& end,
                                              float height, float t) {
    const float u = engine::Mathf::Clamp01(t);
    // Height 4 at t = 0.5 gives 4 - 2 = 2. At t = 1.5 it gives 12 - 18 = -6, so y keeps falling
    // past the end while x and z stay there.
    const float arc = (2.0f * height * t) - (2.0f * height * t) * t;
    return {start.x + (end.x - start.x) * u, start.y + (end.y - start.y) * u + arc,
            start.z + (end.z - start.z) * u};
}

engine::Color KaltoUtilities::LerpFromRedToGreen(float t) {
    const engine::Vector3 hsv = redHSV + (greenHSV - redHSV) * engine::Mathf::Clamp01(t);
    return engine::Color::HSVToRGB(hsv.x, hsv.y, hsv.z);
}

engine::Vector3 KaltoUtilities::ClosestPointOnLine(const engine::Vector3& lineDir,
                                                   const engine::Vector3& lineOrigin,
                                                   const engine::Vector3& point) {
    const engine::Vector3 d = point - lineOrigin;
    const float s = (lineDir.x * d.x + lineDir.y * d.y) + lineDir.z * d.z;
    return lineOrigin + lineDir * s;
}

engine::Quaternion KaltoUtilities::ShortestRotation(engine::Quaternion from, const engine::Quaternion& to) {
    // A quaternion and its negation are the same rotation; a negative dot product means the pair
    // would describe the longer way round.
    if (engine::Dot(from, to) < 0.0f) from = engine::MakeQuaternion(-from.x, -from.y, -from.z, -from.w);
    return to * engine::Inverse(from);
}

engine::Vector3 KaltoUtilities::InsideUnitCircle(float scale) {
    const engine::Vector2 point = engine::Random::insideUnitCircle();
    return {point.x * scale, 0.0f, point.y * scale};
}

}  // namespace game
