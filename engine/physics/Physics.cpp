/*
 * Answers overlap and ray queries by testing the colliders that the physics system lists, one
 * after another. The public overloads turn their arguments into a query shape or ray: buffer
 * versions go to Fill, vector versions to Collect, and both start from Candidates, which applies
 * the layer and trigger filters. Shapes are computed at call time, so a query sees moves made
 * since the last step. With no current world or no physics system, a query finds nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

namespace {

bool InMask(const Collider& collider, int layerMask) {
    const int layer = collider.gameObject().layer;
    // The range test must come first, since shifting by a negative amount or by 32 and more is
    // undefined. Layer 2 tests bit 4, which DEFAULT_RAYCAST_LAYERS leaves clear.
    return layer >= 0 && layer < 32 && (layerMask & int(1u << layer)) != 0;
}

bool ReportsTriggers(QueryTriggerInteraction interaction) {
    switch (interaction) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    // Reached for UseGlobal, so a change to the setting takes effect with the next query.
    return Physics::queriesHitTriggers;
}

// The colliders a query may report, in registration order.
std::vector<Collider*> Candidates(int layerMask, QueryTriggerInteraction interaction) {
    if (!World::HasCurrent()) return {};
    auto* system = World::Current().FindSystem<PhysicsSystem>();
    if (!system) return {};
    // This list is a copy, so filtering it leaves the system's registrations alone.
    std::vector<Collider*> candidates = system->Colliders();
    const bool triggers = ReportsTriggers(interaction);
    std::erase_if(candidates,
                  [&](Collider* c) { return !InMask(*c, layerMask) || (c->isTrigger && !triggers); });
    return candidates;
}

int Fill(const ColliderShape& query, std::span<Collider*> results, int layerMask,
         QueryTriggerInteraction interaction) {
    // The loop below relies on this exit: it writes a slot before it checks whether the buffer is
    // full.
    if (results.empty()) return 0;
    const Bounds queryBounds = ShapeTests::BoundsOf(query);
    size_t count = 0;
    for (Collider* collider : Candidates(layerMask, interaction)) {
        const ColliderShape shape = collider->WorldShape();
        // The cheap bounds test comes first, so the exact overlap test runs just for shapes whose
        // boxes meet.
        if (!ShapeTests::Intersect(queryBounds, ShapeTests::BoundsOf(shape)) ||
            !ShapeTests::Overlap(query, shape))
            continue;
        results[count++] = collider;
        // A full buffer ends the search, so a result equal to its size can mean that further
        // matches were left out. Slots beyond the count keep what they held.
        if (count == results.size()) break;
    }
    return int(count);
}

std::vector<Collider*> Collect(const ColliderShape& query, int layerMask,
                               QueryTriggerInteraction interaction) {
    std::vector<Collider*> found = Candidates(layerMask, interaction);
    const Bounds queryBounds = ShapeTests::BoundsOf(query);
    // Narrows the candidate list in place; erase_if keeps the order of what remains.
    std::erase_if(found, [&](Collider* collider) {
        const ColliderShape shape = collider->WorldShape();
        return !ShapeTests::Intersect(queryBounds, ShapeTests::BoundsOf(shape)) ||
               !ShapeTests::Overlap(query, shape);
    });
    return found;
}

std::span<Collider*> SpanOf(Collider** results, int capacity) {
    // A null pointer or a capacity of zero or less becomes an empty span, which Fill answers with
    // 0. The test also stops a negative capacity from turning into a huge size_t.
    return results && capacity > 0 ? std::span<Collider*>(results, size_t(capacity)) : std::span<Collider*>();
}

SphereShape QuerySphere(const Vector3& center, float radius) {
    // A radius of -2 asks for the same sphere as 2.
    return SphereShape{center, std::fabs(radius)};
}

BoxShape QueryBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation) {
    // BoxShape needs non-negative half extents, and Normalize turns a zero orientation into
    // identity.
    return BoxShape{center, glm::abs(halfExtents), Normalize(orientation)};
}

}  // namespace

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    return Fill(QuerySphere(center, radius), results, layerMask, queryTriggerInteraction);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, Collider** results, int capacity,
                                   int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    return Fill(QuerySphere(center, radius), SpanOf(results, capacity), layerMask, queryTriggerInteraction);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
    return Collect(QuerySphere(center, radius), layerMask, queryTriggerInteraction);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, int layerMask,
                                QueryTriggerInteraction queryTriggerInteraction) {
    return Fill(QueryBox(center, halfExtents, orientation), results, layerMask, queryTriggerInteraction);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, Collider** results,
                                int capacity, const Quaternion& orientation, int layerMask,
                                QueryTriggerInteraction queryTriggerInteraction) {
    return Fill(QueryBox(center, halfExtents, orientation), SpanOf(results, capacity), layerMask,
                queryTriggerInteraction);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction queryTriggerInteraction) {
    return Collect(QueryBox(center, halfExtents, orientation), layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    // With a unit direction, distances are world units: (0, 0, 10) with maxDistance 5 reaches 5
    // units, not 50.
    const Vector3 direction = Normalized(ray.direction);
    // The negated comparison refuses a NaN maxDistance along with negative ones.
    if (direction == VECTOR3_ZERO || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    for (Collider* collider : Candidates(layerMask, queryTriggerInteraction)) {
        const auto candidate =
            ShapeTests::Raycast(ray.origin, direction, collider->WorldShape(), maxDistance);
        // Only a strictly nearer hit replaces the kept one, so at equal distance the collider
        // registered earlier wins. `hit.distance` is read once `found` is set, because until then
        // it holds the caller's old data; on a miss `hit` stays untouched.
        if (!candidate || (found && candidate->distance >= hit.distance)) continue;
        found = true;
        hit.point = candidate->point;
        hit.normal = candidate->normal;
        hit.distance = candidate->distance;
        hit.collider = collider;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, queryTriggerInteraction);
}

}  // namespace engine
