#pragma once
// A behaviour attached to a GameObject. The World calls its lifecycle methods on the main thread.

#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& GetName() const override;

    // Only behaviours get lifecycle calls and can be disabled; Transform is not one.
    virtual bool IsBehaviour() const { return true; }
    // Lower runs first within each phase; ties run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait. It ends with this component's object (destroy
    // or deactivation) or by StopCoroutine.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnParticleSystemStopped() {}

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    template <class T>
    friend T* ComponentCast(Component* component);

    GameObject* gameObject_ = nullptr;
    uint32_t typeNumber_ = 0;  // of the concrete type, set when attached
    uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
};

template <class T>
T* ComponentCast(Component* component) {
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Target, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        const std::ptrdiff_t adjustment = detail::CachedAdjustment<Target>(component, component->typeNumber_);
        if (adjustment == detail::CAST_NO_MATCH) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + adjustment);
    }
}

}  // namespace engine

// GameObject completes this header: most users of a component need both.
#include "engine/core/GameObject.h"
