/*
 * Builds, switches and tears down the object tree. A parent's transform owns the child objects, a
 * scene owns the roots, and each object owns its components, transform first. Changes to this
 * structure move the shared structure clock, and cached activity flows from parent to child. The
 * World hears of a switch or an added component only once the object's own state is settled.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition; the transform goes last.
    transform_->children_.clear();
    ++structureClock_;
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::CreateWithTransform(std::string name, Transform* parent,
                                            std::unique_ptr<Transform> t) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& created = *object;
    // The transform doesn't go through Attach, so its owner, awoken flag and type number are set
    // here. typeid sees the dynamic type, so a Transform subclass gets its own number.
    t->gameObject_ = &created;
    t->awoken_ = true;
    t->typeNumber_ = detail::ComponentTypeNumber(typeid(*t));
    created.transform_ = t.get();
    created.components_.push_back(std::move(t));
    ++structureClock_;
    if (parent) {
        created.transform_->parent_ = parent;
        // activeSelf_ starts true, so the parent alone decides: under an inactive parent the new
        // object starts inactive.
        created.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = World::Current().SceneForNewRoots();
        created.scene_ = &scene;
        scene.OwnedRoots().push_back(std::move(object));
    }
    return created;
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::Children() const {
    return transform_->children_;
}

GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

Scene& GameObject::scene() const {
    const Transform& root = const_cast<Transform&>(*transform_).root();
    return *root.gameObject().scene_;
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    // A child's state depends only on its own switch and its parent's state, so an unchanged
    // object means an unchanged subtree and the walk can stop.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& child : Children()) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    ++structureClock_;
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy();
    // Under an inactive parent both values are false, so flipping activeSelf_ there isn't
    // reported.
    if (wasActive != isActive && IsAlive()) World::Current().OnActiveInHierarchyChanged(*this, isActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    component->typeNumber_ = detail::ComponentTypeNumber(typeid(*component));
    // Taken before the move below, which leaves the pointer null.
    Component& added = *component;
    components_.push_back(std::move(component));
    ++structureClock_;
    World::Current().OnComponentAdded(added);
}

// Hands ownership to the caller, or returns null when the component isn't on this object; the
// others keep their order.
std::unique_ptr<Component> GameObject::ReleaseComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> released = std::move(*it);
    components_.erase(it);
    ++structureClock_;
    return released;
}

}  // namespace engine
