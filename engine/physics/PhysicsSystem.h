#pragma once
// The per-world physics pass. After each fixed step's FixedUpdates it integrates the enabled
// rigidbodies (in the order they were enabled), then reports trigger contacts.
//
// Contacts: a pair of colliders is in contact while both are enabled on active objects, at least
// one is a trigger, at least one has an attached rigidbody (not the same one) and their shapes
// touch. OnTriggerExit for pairs that stopped touching comes first, then OnTriggerEnter for new
// pairs, each in pair order (by when the colliders were enabled). For a pair, the earlier-enabled
// collider's object hears first, with the other collider as argument, then the other's. When a
// collider's rigidbody lives on an ancestor, that object hears too. Every awoken behaviour of
// those objects is called, disabled ones included. A side hears OnTriggerExit only after its
// OnTriggerEnter, and no enter is delivered for a pair that ended inside an earlier callback.
//
// A collider that is disabled, deactivated or destroyed leaves its contacts at once: both sides
// hear OnTriggerExit from inside its OnDisable. Contacts of a scene that is being unloaded are
// dropped without exits.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsSystem final : public WorldSystem {
public:
    void FixedStep(float fixedDeltaTime) override;
    void SceneUnloading(Scene& scene) override;

    void RegisterCollider(Collider& collider);
    void UnregisterCollider(Collider& collider);
    void RegisterBody(Rigidbody& body);
    void UnregisterBody(Rigidbody& body);

    // Live registered colliders, in registration order.
    std::vector<Collider*> Colliders() const;
    bool AreInContact(const Collider& a, const Collider& b) const;
    int ContactCount() const { return int(contacts_.size()); }

private:
    struct Entry {
        Ref<Collider> collider;
        uint64_t sequence;
    };
    struct Contact {
        Ref<Collider> first;  // enabled earlier
        Ref<Collider> second;
        uint64_t firstSequence;
        uint64_t secondSequence;
        // Each side hears OnTriggerExit only after it heard OnTriggerEnter.
        bool firstEntered = false;
        bool secondEntered = false;
        bool Delivered() const { return firstEntered || secondEntered; }
    };

    void Integrate(float deltaTime);
    std::vector<Contact> FindContacts() const;
    Contact* FindContact(uint64_t firstSequence, uint64_t secondSequence);
    void DeliverEnter(uint64_t firstSequence, uint64_t secondSequence);
    static void DeliverExit(const Contact& contact);
    // Calls every awoken behaviour of `self`'s object (and its rigidbody's object) while
    // `stillValid` holds.
    template <class Valid>
    static void Deliver(Collider& self, Collider& other, bool entering, Valid&& stillValid);

    std::vector<Entry> colliders_;  // sequence ascending
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Contact> contacts_;  // (firstSequence, secondSequence) ascending
    uint64_t nextSequence_ = 1;
};

}  // namespace engine
