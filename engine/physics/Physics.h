#pragma once
// Physics settings and queries over the colliders that are enabled on active objects. Results
// come in registration order (the order colliders were last enabled).

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr int ALL_LAYERS = ~0;
    // Every layer but "Ignore Raycast".
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);
    static constexpr float INFINITE_DISTANCE = 3.402823466e+38f;

    // Process-wide settings, like the engine's project settings.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    static inline bool queriesHitTriggers = true;

    // Colliders whose shape touches the sphere, written into `results` up to its size; returns
    // how many were written.
    static int OverlapSphereNonAlloc(
        const Vector3& center, float radius, std::span<Collider*> results, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(
        const Vector3& center, float radius, Collider** results, int capacity, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // The same for a box of the given half extents turned by `orientation`.
    static int OverlapBoxNonAlloc(
        const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
        const Quaternion& orientation = QUATERNION_IDENTITY, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(
        const Vector3& center, const Vector3& halfExtents, Collider** results, int capacity,
        const Quaternion& orientation = QUATERNION_IDENTITY, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = QUATERNION_IDENTITY, int layerMask = ALL_LAYERS,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // The nearest collider the ray enters within maxDistance. Colliders the ray starts inside are
    // not hit. The direction need not be unit length.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = INFINITE_DISTANCE, int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
