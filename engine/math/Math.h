#pragma once
// Vector and rotation types of the engine. Left-handed coordinates, y up; angles in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline constexpr Vector3 VECTOR3_ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 VECTOR3_ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 VECTOR3_UP{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 VECTOR3_RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 VECTOR3_FORWARD{0.0f, 0.0f, 1.0f};

// glm's quaternion constructor takes w first; this reads in the usual x, y, z, w order.
inline Quaternion MakeQuaternion(float x, float y, float z, float w) { return Quaternion(w, x, y, z); }
inline const Quaternion QUATERNION_IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
