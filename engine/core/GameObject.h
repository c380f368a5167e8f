#pragma once
// A named object in a scene: owns its Transform (first component) and its other components.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object under `parent`, or as a root of the scene being built (else the active
    // scene). Awake runs at once unless a construction scope is open or the object is inactive.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The same with a Transform subclass (RectTransform for UI objects).
    template <class TTransform>
    static GameObject& CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>());
    }
    // `t` must not be null; it becomes the first entry in the new object's component list.
    static GameObject& CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);

    ~GameObject() override;

    std::string name;
    int layer = 0;
    std::string tag = "Untagged";

    const std::string& GetName() const override { return name; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date as objects are switched and moved, so reading it costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        component->framePhases_ = FramePhasesOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>(component.get())) result.push_back(match);
        }
        return result;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : Children()) {
            if (T* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->ParentObject()) {
            if (T* found = g->template GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const;
    // Null for a root.
    GameObject* ParentObject() const;
    std::unique_ptr<Component> ReleaseComponent(Component& component);

    // Moves whenever an object is created, destroyed, moved to another parent or place among its
    // siblings, switched on or off, or gains or loses a component, anywhere: answers derived from
    // the hierarchy (the canvas above, the elements a walk visits) hold while it stands still.
    static uint64_t StructureClock() { return structureClock_; }

private:
    friend class World;
    friend class Transform;
    // Private so that objects come from the Create functions, which set transform_; other methods
    // dereference it unchecked.
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Recomputes the cached activity from the parent's, and down the tree where it changed.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>(component.get())) result.push_back(match);
        }
        for (const auto& child : Children()) child->template CollectInChildren<T>(result, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // set on roots only
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;

    static inline uint64_t structureClock_ = 1;
};

// Needs gameObject_, which is set only after the component is constructed, so it can't be used
// from a component's constructor.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
