/*
 * Vector, quaternion and matrix functions over the glm types, none of which keeps state. Many
 * check for near-zero lengths or parallel directions before dividing, and answer with a fixed
 * value such as the zero vector or the identity rotation. Public angles are in degrees and become
 * radians only around the trigonometric and glm calls. The vector helpers are shared throughout,
 * so a change to their thresholds reaches the rotations too.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float NORMALIZE_EPSILON = 1e-5f;
// Compared with squared lengths, and in Angle with the product of two lengths.
constexpr float SQR_EPSILON = 1e-15f;

// Any unit vector perpendicular to `v` (which must be unit length).
Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 axis = Cross(VECTOR3_RIGHT, v);
    // For a unit `v` this is the squared sine of its angle to the x axis. Near that axis the
    // product vanishes, but `v` is then almost square to y, so the second one works.
    if (SqrMagnitude(axis) < 1e-6f) axis = Cross(VECTOR3_UP, v);
    return Normalized(axis);
}
}  // namespace

// --- Vector2 ---

float Magnitude(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float SqrMagnitude(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
Vector2 Normalized(Vector2 v) {
    float length = Magnitude(v);
    // Callers compare the result with zero to detect a vector without direction.
    return length > NORMALIZE_EPSILON ? v / length : Vector2(0.0f);
}
float Distance(Vector2 a, Vector2 b) {
    return Magnitude(a - b);
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float distance = Magnitude(toTarget);
    // The zero test also protects the division. From (0, 0) towards (3, 4) with step 2 the
    // distance is 5 and the result (1.2, 1.6).
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

// --- Vector3 ---

float Magnitude(Vector3 v) {
    return std::sqrt(SqrMagnitude(v));
}
float SqrMagnitude(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
Vector3 Normalized(Vector3 v) {
    float length = Magnitude(v);
    return length > NORMALIZE_EPSILON ? v / length : VECTOR3_ZERO;
}
float Distance(Vector3 a, Vector3 b) {
    return Magnitude(a - b);
}
float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Turns the direction at an even rate while the length changes linearly: (2, 0, 0) to (0, 4, 0) at
// 0.5 points 45 degrees between them with length 3.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = Magnitude(a);
    float lengthB = Magnitude(b);
    if (lengthA < NORMALIZE_EPSILON || lengthB < NORMALIZE_EPSILON) return LerpUnclamped(a, b, t);
    Vector3 directionA = a / lengthA;
    Vector3 directionB = b / lengthB;
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    float cosine = std::clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    if (angle < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 axis = Cross(directionA, directionB);
    // Opposite vectors have a vanishing cross product and no single shortest path, so a
    // perpendicular axis is picked.
    if (SqrMagnitude(axis) < 1e-12f) axis = AnyPerpendicular(directionA);
    Quaternion turn = glm::angleAxis(angle * t, Normalized(axis));
    return (turn * directionA) * length;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float distance = Magnitude(toTarget);
    // A negative step skips the arrival test and moves away from the target.
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sqrLength = SqrMagnitude(v);
    // Past this test the squared length is above zero, so the division holds.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < SQR_EPSILON) return 0.0f;
    float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

// Sign counts zero as positive, so parallel or opposite vectors never give a negative angle. Right
// to up around forward is +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = SqrMagnitude(onNormal);
    if (sqrLength < SQR_EPSILON) return VECTOR3_ZERO;
    // Dividing by the squared length means `onNormal` need not be unit: (3, 4, 0) onto (2, 0, 0)
    // is 6 / 4 times it, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // With a near-zero normal the projection is zero and `v` comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// --- Quaternion ---

Quaternion Euler(float x, float y, float z) {
    Quaternion yaw = glm::angleAxis(y * Mathf::DEG2RAD, VECTOR3_UP);
    Quaternion pitch = glm::angleAxis(x * Mathf::DEG2RAD, VECTOR3_RIGHT);
    Quaternion roll = glm::angleAxis(z * Mathf::DEG2RAD, VECTOR3_FORWARD);
    // The rightmost factor acts first: roll, then pitch, then yaw. EulerAngles relies on this
    // order.
    return yaw * pitch * roll;
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion q) {
    // For R = Ry * Rx * Rz: m12 = -sin x, (m02, m22) ~ (sin y, cos y), (m10, m11) ~ (sin z, cos z).
    glm::mat3 m = glm::mat3_cast(Normalize(q));
    // glm indexes by column first; this restores row, column order.
    auto at = [&](int row, int column) { return m[column][row]; };
    float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    // asin covers only -90 to 90 degrees, so Euler(100, 0, 0) comes back as (80, 180, 180), the
    // same rotation.
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    auto wrap = [](float radians) {
        float degrees = Mathf::Repeat(radians * Mathf::RAD2DEG, 360.0f);
        // A tiny negative angle can round up to 360 itself, which is folded to 0.
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = Normalized(axis);
    if (unit == VECTOR3_ZERO) return QUATERNION_IDENTITY;
    return glm::angleAxis(degrees * Mathf::DEG2RAD, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Normalized(forward);
    if (f == VECTOR3_ZERO) return QUATERNION_IDENTITY;
    Vector3 right = Cross(up, f);
    // With `up` zero or along `forward` there is no right vector, so the shortest turn is used and
    // roll is left to it.
    if (SqrMagnitude(right) < 1e-12f) return FromToRotation(VECTOR3_FORWARD, f);
    right = Normalized(right);
    // Already unit length, as `f` and `right` are unit and perpendicular. `up` itself need not be
    // either.
    Vector3 newUp = Cross(f, right);
    return Normalize(glm::quat_cast(glm::mat3(right, newUp, f)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Normalized(from);
    Vector3 b = Normalized(to);
    if (a == VECTOR3_ZERO || b == VECTOR3_ZERO) return QUATERNION_IDENTITY;
    float cosine = std::clamp(Dot(a, b), -1.0f, 1.0f);
    // Turns under about 0.08 degrees count as none, since their cross product is too short for a
    // reliable axis.
    if (cosine > 1.0f - 1e-6f) return QUATERNION_IDENTITY;
    // A half turn about a perpendicular axis reaches the opposite direction; the cross product
    // would give no axis.
    if (cosine < -1.0f + 1e-6f) return glm::angleAxis(Mathf::PI, AnyPerpendicular(a));
    return glm::angleAxis(std::acos(cosine), Normalized(Cross(a, b)));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        // q and -q are the same rotation; flipping one takes the shorter way round.
        b = -b;
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero, so a normalised straight blend
    // replaces the division.
    if (cosine > 0.9995f) {
        return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                    a.z + (b.z - a.z) * t));
    }
    float angle = std::acos(std::min(cosine, 1.0f));
    float sine = std::sin(angle);
    float weightA = std::sin((1.0f - t) * angle) / sine;
    float weightB = std::sin(t * angle) / sine;
    return Normalize(a * weightA + b * weightB);
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = -b;
    // Cheaper than Slerp, but the turning speed is not even across t.
    return Normalize(a * (1.0f - t) + b * t);
}

Quaternion Inverse(Quaternion q) {
    float sqrLength = Dot(q, q);
    if (sqrLength < SQR_EPSILON) return QUATERNION_IDENTITY;
    // Dividing by the squared length gives the true inverse for non-unit input as well.
    return glm::conjugate(q) / sqrLength;
}

float Angle(Quaternion a, Quaternion b) {
    float cosine = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product holds the cosine of half the angle, hence the doubling: 0.7071 gives 45,
    // then 90 degrees. The absolute value treats q and -q alike.
    return cosine > 1.0f - 1e-6f ? 0.0f : std::acos(cosine) * 2.0f * Mathf::RAD2DEG;
}

float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The cap prevents overshoot. Rotations 90 degrees apart with a limit of 30 use t = 1/3; a
    // negative limit turns away.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Normalize(Quaternion q) {
    float length = std::sqrt(Dot(q, q));
    if (length < NORMALIZE_EPSILON) return QUATERNION_IDENTITY;
    return q / length;
}

// --- Matrix ---

Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 translation = glm::translate(Matrix4x4(1.0f), position);
    // glm::scale multiplies on the right, so points are scaled first, then rotated, then moved.
    return glm::scale(translation * glm::mat4_cast(rotation), scale);
}

}  // namespace engine
