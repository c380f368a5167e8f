/*
 * Moves the bodies, then works out which collider pairs touch and tells both sides when a contact
 * begins or ends. Each registration gets a rising sequence number, and a pair of these numbers
 * identifies a contact from one step to the next. FixedStep compares the stored contacts with the
 * new ones, stores the new list and only then runs callbacks. Callbacks may disable or destroy
 * objects, so delivery works on copies and weak references and looks contacts up again instead of
 * holding pointers across a call.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

namespace {

bool TakesPart(const Collider* collider) {
    return collider && collider->isActiveAndEnabled();
}

// Orders by first number, then second: (1, 4) comes before (2, 3). FixedStep's merge depends on
// FindContacts producing this same order.
bool PairOrder(uint64_t firstA, uint64_t secondA, uint64_t firstB, uint64_t secondB) {
    return firstA != firstB ? firstA < firstB : secondA < secondB;
}

Scene& SceneOf(const Collider& collider) {
    return collider.transform().root().gameObject().scene();
}

}  // namespace

void PhysicsSystem::RegisterCollider(Collider& collider) {
    // Drops any earlier entry so that a collider is listed once. The fresh number below puts it at
    // the end, which keeps colliders_ sorted by sequence.
    UnregisterCollider(collider);
    colliders_.push_back(Entry{Ref<Collider>(collider), nextSequence_++});
}

void PhysicsSystem::UnregisterCollider(Collider& collider) {
    std::erase_if(colliders_, [&](const Entry& e) { return e.collider.Get() == &collider || !e.collider; });
    std::vector<Contact> leaving;
    std::erase_if(contacts_, [&](const Contact& c) {
        const bool involved = c.first.Get() == &collider || c.second.Get() == &collider;
        // Only contacts whose enter reached at least one side are owed an exit.
        if (involved && c.Delivered()) leaving.push_back(c);
        return involved || !c.first || !c.second;
    });
    // Runs after both lists are updated, so callbacks see the contact gone and may change
    // contacts_ without disturbing the erase above.
    for (const Contact& contact : leaving) DeliverExit(contact);
}

void PhysicsSystem::RegisterBody(Rigidbody& body) {
    UnregisterBody(body);
    bodies_.push_back(Ref<Rigidbody>(body));
}

void PhysicsSystem::UnregisterBody(Rigidbody& body) {
    std::erase_if(bodies_, [&](const Ref<Rigidbody>& b) { return b.Get() == &body || !b; });
}

std::vector<Collider*> PhysicsSystem::Colliders() const {
    std::vector<Collider*> result;
    result.reserve(colliders_.size());
    for (const Entry& entry : colliders_) {
        if (Collider* collider = entry.collider.Get(); TakesPart(collider)) result.push_back(collider);
    }
    return result;
}

bool PhysicsSystem::AreInContact(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
        return (c.first.Get() == &a && c.second.Get() == &b) || (c.first.Get() == &b && c.second.Get() == &a);
    });
}

void PhysicsSystem::SceneUnloading(Scene& scene) {
    // Contacts touching the unloading scene are dropped with no exit callbacks. Expired references
    // go first in the test, as SceneOf needs a live collider.
    std::erase_if(contacts_, [&](const Contact& c) {
        return !c.first || !c.second || &SceneOf(*c.first) == &scene || &SceneOf(*c.second) == &scene;
    });
}

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
    // Bodies move first, so contacts reflect the positions reached in this step.
    Integrate(fixedDeltaTime);

    std::vector<Contact> current = FindContacts();
    std::vector<Contact> exits, enters;
    // Both lists are sorted by pair; walk them together.
    size_t i = 0, j = 0;
    // With stored pairs (1,2), (1,4) and current pairs (1,4), (2,3), the walk ends (1,2), carries
    // (1,4) over and starts (2,3).
    while (i < contacts_.size() || j < current.size()) {
        if (j == current.size() ||
            (i < contacts_.size() && PairOrder(contacts_[i].firstSequence, contacts_[i].secondSequence,
                                               current[j].firstSequence, current[j].secondSequence))) {
            if (contacts_[i].Delivered()) exits.push_back(contacts_[i]);
            ++i;
        } else if (i == contacts_.size() ||
                   PairOrder(current[j].firstSequence, current[j].secondSequence, contacts_[i].firstSequence,
                             contacts_[i].secondSequence)) {
            enters.push_back(current[j]);
            ++j;
        } else {
            // The new list starts with clear flags, so they are copied over; without this each
            // lasting contact would enter again every step. A pair still owed an enter on either
            // side is queued again.
            current[j].firstEntered = contacts_[i].firstEntered;
            current[j].secondEntered = contacts_[i].secondEntered;
            if (!current[j].firstEntered || !current[j].secondEntered) enters.push_back(current[j]);
            ++i;
            ++j;
        }
    }
    // Must precede the callbacks: DeliverEnter finds its pair in contacts_ and sets the flags
    // there.
    contacts_ = std::move(current);

    for (const Contact& contact : exits) DeliverExit(contact);
    for (const Contact& pending : enters) DeliverEnter(pending.firstSequence, pending.secondSequence);
}

void PhysicsSystem::Integrate(float deltaTime) {
    // Looping over a copy keeps the iteration valid if bodies_ changes meanwhile; a body gone by
    // its turn is skipped.
    const std::vector<Ref<Rigidbody>> bodies = bodies_;
    for (const Ref<Rigidbody>& ref : bodies) {
        if (Rigidbody* body = ref.Get(); body && body->isActiveAndEnabled())
            body->Integrate(deltaTime, Physics::gravity);
    }
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::FindContacts() const {
    struct Candidate {
        Collider* collider;
        uint64_t sequence;
        Rigidbody* body;
        ColliderShape shape;
        Bounds bounds;
    };
    // Shape, bounds and body are worked out once per collider here, not once per pair below.
    std::vector<Candidate> candidates;
    candidates.reserve(colliders_.size());
    for (const Entry& entry : colliders_) {
        Collider* collider = entry.collider.Get();
        if (!TakesPart(collider)) continue;
        ColliderShape shape = collider->WorldShape();
        candidates.push_back(
            {collider, entry.sequence, collider->attachedRigidbody(), shape, ShapeTests::BoundsOf(shape)});
    }

    std::vector<Contact> contacts;
    for (size_t a = 0; a < candidates.size(); ++a) {
        const Candidate& first = candidates[a];
        // Starting at a + 1 visits each pair once, with the lower sequence number first.
        for (size_t b = a + 1; b < candidates.size(); ++b) {
            const Candidate& second = candidates[b];
            // A contact needs at least one trigger and at least one body: two solid colliders, or
            // two without bodies, are never paired.
            if (!first.collider->isTrigger && !second.collider->isTrigger) continue;
            if (!first.body && !second.body) continue;
            if (first.body == second.body) continue;  // parts of one body
            if (!ShapeTests::Intersect(first.bounds, second.bounds)) continue;
            if (!ShapeTests::Overlap(first.shape, second.shape)) continue;
            contacts.push_back(Contact{Ref<Collider>(first.collider), Ref<Collider>(second.collider),
                                       first.sequence, second.sequence});
        }
    }
    // Candidates are in sequence order, so the pairs already are too.
    return contacts;
}

PhysicsSystem::Contact* PhysicsSystem::FindContact(uint64_t firstSequence, uint64_t secondSequence) {
    for (Contact& contact : contacts_) {
        if (contact.firstSequence == firstSequence && contact.secondSequence == secondSequence) {
            // A pair with a destroyed collider counts as ended, so callers may dereference both
            // sides.
            return contact.first && contact.second ? &contact : nullptr;
        }
    }
    return nullptr;
}

void PhysicsSystem::DeliverEnter(uint64_t firstSequence, uint64_t secondSequence) {
    // Looked up again before each side: an earlier callback may have ended the pair.
    auto valid = [this, firstSequence, secondSequence] {
        return FindContact(firstSequence, secondSequence) != nullptr;
    };
    for (int side = 0; side < 2; ++side) {
        Contact* contact = FindContact(firstSequence, secondSequence);
        if (!contact) return;
        bool& entered = side == 0 ? contact->firstEntered : contact->secondEntered;
        if (entered) continue;
        // Set before the callbacks, so that if one of them ends the pair, the exit is delivered to
        // this side as well. The reference points into contacts_ and must not be used after
        // Deliver.
        entered = true;
        // Copied because a callback may erase the contact these come from.
        const Ref<Collider> self = side == 0 ? contact->first : contact->second;
        const Ref<Collider> other = side == 0 ? contact->second : contact->first;
        Deliver(*self, *other, true, valid);
    }
}

void PhysicsSystem::DeliverExit(const Contact& contact) {
    // The contact has already left contacts_, so a lookup would fail and suppress each exit.
    auto always = [] { return true; };
    // Only a side that was told of the enter hears the exit. The references are tested again for
    // the second side because the first side's callbacks may destroy either collider.
    if (contact.firstEntered && contact.first && contact.second)
        Deliver(*contact.first, *contact.second, false, always);
    if (contact.secondEntered && contact.first && contact.second)
        Deliver(*contact.second, *contact.first, false, always);
}

// Calls the behaviours on the collider's own object, then those on its body's object if that is a
// different one. `stillValid` is asked before each call, so an enter stops as soon as a callback
// ends the pair.
template <class Valid>
void PhysicsSystem::Deliver(Collider& self, Collider& other, bool entering, Valid&& stillValid) {
    std::vector<Ref<GameObject>> listeners{Ref<GameObject>(self.gameObject())};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
        listeners.push_back(Ref<GameObject>(body->gameObject()));
    }
    const Ref<Collider> otherRef(other);
    for (const Ref<GameObject>& listener : listeners) {
        if (!listener) continue;
        // A snapshot, since a callback may add or remove components while the loop runs.
        std::vector<Ref<Component>> components;
        for (const auto& component : listener->Components()) {
            if (component->IsBehaviour() && component->HasAwoken())
                components.push_back(Ref<Component>(*component));
        }
        for (const Ref<Component>& component : components) {
            if (!component || !otherRef || !stillValid()) continue;
            if (entering) {
                component->OnTriggerEnter(*otherRef);
            } else {
                component->OnTriggerExit(*otherRef);
            }
        }
    }
}

}  // namespace engine
