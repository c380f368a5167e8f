#pragma once
// Sphere and box overlap queries that never allocate. Every query writes the one shared collider
// buffer; component lookups write one shared array per component type. Results are views into
// those buffers: a collider view holds until the next query of any overlapper, a component view
// until the next component query for the same type. A callback of the FindAndProcess loops must
// not run another query while the loop goes on.

#include <array>
#include <functional>
#include <span>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "game/framework/utilities/KaltoArrayExtensions.h"
#include "game/framework/utilities/KaltoMiscExtensions.h"

namespace game {

class KaltoPhysicsUtilities {
public:
    static constexpr int BUFFER_SIZE = 1024;

    template <class T>
    using ProcessDelegate = std::function<void(T&)>;

    // The buffer every overlapper queries into.
    static std::span<engine::Collider*, BUFFER_SIZE> colliderCache() {
        static std::array<engine::Collider*, BUFFER_SIZE> cache{};
        return cache;
    }

    // The buffer of T that component queries fill; one per type, made on its first request.
    template <class T>
    static std::span<T*, BUFFER_SIZE> GetCachedComponentArray() {
        static std::array<T*, BUFFER_SIZE> cache{};
        return cache;
    }

    // The query settings an owner holds as a field; it sets `center` before querying.
    class BaseOverlapper {
    public:
        virtual ~BaseOverlapper() = default;

        bool sortByDistance = false;
        engine::Vector3 center{0.0f, 0.0f, 0.0f};
        engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
        engine::LayerMask mask = engine::Physics::ALL_LAYERS;

        // Runs the query into colliderCache() from index 0; the number of hits, at most BUFFER_SIZE.
        virtual int PerformCachedOverlap() = 0;

        // Nearest first (by transform position) when sortByDistance is set.
        std::span<engine::Collider* const> GetOverlappingColliders() {
            const int count = PerformCachedOverlap();
            if (count <= 0) return {};
            std::span<engine::Collider*> hits = colliderCache().first(static_cast<size_t>(count));
            if (sortByDistance) KaltoArrayExtensions::SortByDistance(hits, center);
            return hits;
        }

        void FindAndProcessOverlappedColliders(const ProcessDelegate<engine::Collider>& callback) {
            for (engine::Collider* collider : GetOverlappingColliders()) callback(*collider);
        }

        // The T of each hit, in hit order: on the object carrying the collider's rigidbody with
        // `checkRigidbody`, else on the collider's own object. Hits without one are skipped.
        template <class T>
        std::span<T* const> GetOverlappingComponents(bool checkRigidbody) {
            std::span<engine::Collider* const> hits = GetOverlappingColliders();
            std::span<T*, BUFFER_SIZE> found = GetCachedComponentArray<T>();
            if (hits.empty()) return {};
            size_t count = 0;
            for (engine::Collider* collider : hits) {
                if (T* component = ComponentOf<T>(*collider, checkRigidbody)) found[count++] = component;
            }
            return found.first(count);
        }

        template <class T>
        void FindAndProcessOverlappedComponents(const ProcessDelegate<T>& callback, bool checkRigidbody) {
            for (engine::Collider* collider : GetOverlappingColliders()) {
                if (T* component = ComponentOf<T>(*collider, checkRigidbody)) callback(*component);
            }
        }

    private:
        template <class T>
        static T* ComponentOf(const engine::Collider& collider, bool checkRigidbody) {
            if (!checkRigidbody) return collider.GetComponent<T>();
            T* component = nullptr;
            KaltoMiscExtensions::TryGetRigidbodyComponent(collider, component);
            return component;
        }
    };

    class SphereOverlapper : public BaseOverlapper {
    public:
        float radius = 1.0f;

        int PerformCachedOverlap() override {
            return engine::Physics::OverlapSphereNonAlloc(center, radius, colliderCache(), mask,
                                                          triggerInteraction);
        }
    };

    class BoxOverlapper : public BaseOverlapper {
    public:
        engine::Vector3 halfExtents{0.5f, 0.5f, 0.5f};
        engine::Quaternion orientation = engine::QUATERNION_IDENTITY;

        int PerformCachedOverlap() override {
            return engine::Physics::OverlapBoxNonAlloc(center, halfExtents, colliderCache(), orientation,
                                                       mask, triggerInteraction);
        }
    };
};

}  // namespace game
