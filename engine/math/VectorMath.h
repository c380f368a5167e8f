#pragma once
// Vector and rotation helpers. Left-handed, y up, +z forward; angles in degrees. A positive yaw
// turns +z towards +x, a positive pitch tips +z down towards -y, a positive roll turns +x
// towards +y. Interpolations clamp t to [0, 1] unless the name says Unclamped.

#include "engine/math/Math.h"

namespace engine {

// --- Vector2 ---
float Magnitude(Vector2 v);
float SqrMagnitude(Vector2 v);
Vector2 Normalized(Vector2 v);  // zero for (near) zero vectors
float Distance(Vector2 a, Vector2 b);
float Dot(Vector2 a, Vector2 b);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

// --- Vector3 ---
float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
Vector3 Normalized(Vector3 v);  // zero for (near) zero vectors
float Distance(Vector3 a, Vector3 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
// Turns the direction and blends the length.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Unsigned angle in [0, 180]; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
// Positive when turning from `from` to `to` is a positive rotation about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Scale(Vector3 a, Vector3 b);

// --- Quaternion ---
// Rotation by z degrees about z, then x about x, then y about y (all about the fixed axes).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
// The inverse of Euler, each angle in [0, 360).
Vector3 EulerAngles(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Maps +z to `forward` and keeps +y as close to `up` as it can; identity for a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = VECTOR3_UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalised, shortest way
Quaternion Inverse(Quaternion q);
float Angle(Quaternion a, Quaternion b);  // degrees between two orientations, in [0, 180]
float Dot(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
Quaternion Normalize(Quaternion q);  // identity for a zero quaternion

// --- Matrix ---
// Translation, then rotation, then scale, applied right to left to a point: T * R * S.
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace engine
