#pragma once
// Physics and rotation helpers.

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class KaltoMiscExtensions {
public:
    // The first T on the object carrying the collider's rigidbody (which may be a parent of the
    // collider's own object); nullptr and false when there is no rigidbody or no T on it.
    template <class T>
    static bool TryGetRigidbodyComponent(const engine::Collider& collider, T*& component) {
        const engine::Rigidbody* body = collider.attachedRigidbody();
        component = body != nullptr ? body->GetComponent<T>() : nullptr;
        return component != nullptr;
    }
    // An empty slot of a query buffer has no rigidbody either.
    template <class T>
    static bool TryGetRigidbodyComponent(const engine::Collider* collider, T*& component) {
        component = nullptr;
        return collider != nullptr && TryGetRigidbodyComponent(*collider, component);
    }

    // Every component times `scalar`; not normalised.
    static engine::Quaternion ScalarMultiply(const engine::Quaternion& input, float scalar) {
        return engine::MakeQuaternion(input.x * scalar, input.y * scalar, input.z * scalar, input.w * scalar);
    }
};

}  // namespace game
