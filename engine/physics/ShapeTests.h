#pragma once
// Exact overlap, closest-point and ray tests between the primitive world-space shapes. Touching
// shapes count as overlapping.

#include <optional>

#include "engine/math/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/render/Bounds.h"

namespace engine {

class ShapeTests {
public:
    struct RayHit {
        float distance = 0.0f;
        Vector3 point{0.0f, 0.0f, 0.0f};
        Vector3 normal{0.0f, 0.0f, 0.0f};
    };

    static bool Overlap(const SphereShape& a, const SphereShape& b);
    static bool Overlap(const SphereShape& sphere, const BoxShape& box);
    static bool Overlap(const BoxShape& a, const BoxShape& b);
    static bool Overlap(const ColliderShape& a, const ColliderShape& b);

    static Vector3 ClosestPoint(const SphereShape& sphere, const Vector3& point);
    static Vector3 ClosestPoint(const BoxShape& box, const Vector3& point);
    static Vector3 ClosestPoint(const ColliderShape& shape, const Vector3& point);

    static Bounds BoundsOf(const SphereShape& sphere);
    static Bounds BoundsOf(const BoxShape& box);
    static Bounds BoundsOf(const ColliderShape& shape);
    // Touching boxes count.
    static bool Intersect(const Bounds& a, const Bounds& b);

    // `direction` must be unit length. No hit when the origin is inside the shape.
    static std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction,
                                         const SphereShape& sphere, float maxDistance);
    static std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, const BoxShape& box,
                                         float maxDistance);
    static std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction,
                                         const ColliderShape& shape, float maxDistance);
};

}  // namespace engine
