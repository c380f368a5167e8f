/*
 * Decides whether spheres and boxes touch, which point of a shape lies nearest, what bounds
 * enclose it and where a ray enters it. The overloads for ColliderShape unpack the variant and
 * forward to the one for the concrete shape. Box work is mostly done in the box's own axes,
 * reached through the conjugate of its rotation, so rotations must be unit quaternions. The
 * functions keep no state, and results are in world space.
 */
#include "engine/physics/ShapeTests.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

// Relative slack for the separating-axis test, so parallel edges do not make a zero axis decide.
constexpr float AXIS_EPSILON = 1e-6f;

float LengthSquared(const Vector3& v) {
    return glm::dot(v, v);
}

}  // namespace

bool ShapeTests::Overlap(const SphereShape& a, const SphereShape& b) {
    const float reach = a.radius + b.radius;
    // Comparing squares avoids a root, and <= makes touching count: radii 1 and 2 with centers 3
    // apart give 9 <= 9.
    return LengthSquared(a.center - b.center) <= reach * reach;
}

bool ShapeTests::Overlap(const SphereShape& sphere, const BoxShape& box) {
    // A center inside the box is its own closest point, so the distance is 0 and the shapes
    // overlap.
    return LengthSquared(ClosestPoint(box, sphere.center) - sphere.center) <= sphere.radius * sphere.radius;
}

// Looks for an axis on which the projections of the boxes leave a gap; one is enough to return
// false, and none among the fifteen means overlap. Everything is expressed in a's axes: r[i][j] is
// the cosine between a's axis i and b's axis j, and t is the offset between the centers.
bool ShapeTests::Overlap(const BoxShape& a, const BoxShape& b) {
    // Separating axes: the three faces of each box and the nine edge cross products.
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const Vector3& ha = a.halfExtents;
    const Vector3& hb = b.halfExtents;

    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            // For parallel edges both sides of the edge test are about 0, where rounding alone
            // could report a gap. The slack keeps the right side above 0, at the price of counting
            // boxes a hair apart as touching.
            absR[i][j] = std::fabs(r[i][j]) + AXIS_EPSILON;
        }
    }
    const Vector3 offset = b.center - a.center;
    const float t[3] = {glm::dot(offset, axesA[0]), glm::dot(offset, axesA[1]), glm::dot(offset, axesA[2])};

    for (int i = 0; i < 3; ++i) {
        // Half the length of b's projection onto a's axis i; a's own is simply ha[i].
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        // The sum projects the center offset onto b's axis j, using t and r in a's axes.
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's edge i crossed with b's edge j. It is perpendicular to both, so
            // ha[i] and hb[j] contribute nothing and only the other two extents of each box
            // appear. It is not normalized, which is harmless because both sides of the comparison
            // scale alike.
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool ShapeTests::Overlap(const ColliderShape& a, const ColliderShape& b) {
    return std::visit(
        [](const auto& first, const auto& second) {
            using First = std::decay_t<decltype(first)>;
            using Second = std::decay_t<decltype(second)>;
            // The mixed test exists only as sphere then box, so the opposite order is swapped;
            // overlap does not depend on the order.
            if constexpr (std::is_same_v<First, BoxShape> && std::is_same_v<Second, SphereShape>) {
                return Overlap(second, first);
            } else {
                return Overlap(first, second);
            }
        },
        a, b);
}

Vector3 ShapeTests::ClosestPoint(const SphereShape& sphere, const Vector3& point) {
    const Vector3 offset = point - sphere.center;
    const float distanceSquared = LengthSquared(offset);
    // Points inside or on the sphere are their own answer. This also keeps the division below away
    // from zero, even for a radius of 0.
    if (distanceSquared <= sphere.radius * sphere.radius) return point;
    return sphere.center + offset * (sphere.radius / std::sqrt(distanceSquared));
}

Vector3 ShapeTests::ClosestPoint(const BoxShape& box, const Vector3& point) {
    const Vector3 local = glm::conjugate(box.rotation) * (point - box.center);
    // Half extents must not be negative, since clamp is undefined when the lower limit exceeds the
    // upper. A point inside the box passes through unchanged, apart from rounding.
    const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return box.center + box.rotation * clamped;
}

Vector3 ShapeTests::ClosestPoint(const ColliderShape& shape, const Vector3& point) {
    return std::visit([&](const auto& s) { return ClosestPoint(s, point); }, shape);
}

Bounds ShapeTests::BoundsOf(const SphereShape& sphere) {
    return {sphere.center, Vector3(sphere.radius * 2.0f)};
}

Bounds ShapeTests::BoundsOf(const BoxShape& box) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    Vector3 extents(0.0f);
    // Each box axis adds its absolute reach along the world axes. A unit-half-extent box turned 45
    // degrees about z reaches 0.707 + 0.707 = 1.414 along x.
    for (int j = 0; j < 3; ++j) extents += glm::abs(axes[j]) * box.halfExtents[j];
    return {box.center, extents * 2.0f};
}

Bounds ShapeTests::BoundsOf(const ColliderShape& shape) {
    return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

bool ShapeTests::Intersect(const Bounds& a, const Bounds& b) {
    const Vector3 lowA = a.min(), highA = a.max(), lowB = b.min(), highB = b.max();
    return lowA.x <= highB.x && highA.x >= lowB.x && lowA.y <= highB.y && highA.y >= lowB.y &&
           lowA.z <= highB.z && highA.z >= lowB.z;
}

std::optional<ShapeTests::RayHit> ShapeTests::Raycast(const Vector3& origin, const Vector3& direction,
                                                      const SphereShape& sphere, float maxDistance) {
    // Solves t * t + 2 * b * t + c = 0 for the smaller root; the leading 1 relies on a unit
    // direction. From 5 in front of the center of a radius 1 sphere, b = -5 and c = 24, so the
    // root is 1 and the distance 4.
    const Vector3 m = origin - sphere.center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // An origin on the surface that does not point outward hits at 0; the floor absorbs a slightly
    // negative rounding result.
    const float distance = std::max(0.0f, -b - std::sqrt(discriminant));
    if (distance > maxDistance) return std::nullopt;
    RayHit hit;
    hit.distance = distance;
    hit.point = origin + direction * distance;
    const Vector3 outward = hit.point - sphere.center;
    // A sphere of radius 0 can be hit at its very center, where normalizing would divide by zero.
    hit.normal = LengthSquared(outward) > 0.0f ? glm::normalize(outward) : -direction;
    return hit;
}

// Clips the ray against the three pairs of parallel faces in box space: it is inside the box
// between the latest entry and the earliest exit. With half extents 1, origin (-3, 0.5, 0) and
// direction (1, 0, 0), x gives 2 to 4, so the hit is at 2 with normal (-1, 0, 0).
std::optional<ShapeTests::RayHit> ShapeTests::Raycast(const Vector3& origin, const Vector3& direction,
                                                      const BoxShape& box, float maxDistance) {
    const Quaternion toLocal = glm::conjugate(box.rotation);
    const Vector3 o = toLocal * (origin - box.center);
    const Vector3 d = toLocal * direction;
    const Vector3& h = box.halfExtents;
    // Strict comparisons let an origin exactly on a face go on, so a ray heading inward from there
    // hits at distance 0.
    if (std::fabs(o.x) < h.x && std::fabs(o.y) < h.y && std::fabs(o.z) < h.z) return std::nullopt;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: the ray either misses for good or is not limited by
        // them, and dividing would blow up.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float near = (-h[axis] - o[axis]) / d[axis];
        float far = (h[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the negative face
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // On a tie the earlier axis stays, so a hit right on an edge takes the normal of the lower
        // axis.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // No axis is set when the direction is zero, and a negative entry means the box lies behind
    // the origin.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return std::nullopt;
    RayHit hit;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    Vector3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    hit.normal = box.rotation * localNormal;
    return hit;
}

std::optional<ShapeTests::RayHit> ShapeTests::Raycast(const Vector3& origin, const Vector3& direction,
                                                      const ColliderShape& shape, float maxDistance) {
    return std::visit([&](const auto& s) { return Raycast(origin, direction, s, maxDistance); }, shape);
}

}  // namespace engine
