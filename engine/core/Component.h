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

    // The per-frame calls of a component, so that the frame loop skips the ones a type leaves
    // empty (see FramePhasesOf).
    enum FramePhase : uint8_t { UPDATE = 1, LATE_UPDATE = 2, FIXED_UPDATE = 4, ALL_FRAME_PHASES = 7 };

private:
    friend class GameObject;
    friend class World;
    template <class T>
    friend T* ComponentCast(Component* component);

    GameObject* gameObject_ = nullptr;
    uint32_t typeNumber_ = 0;                 // of the concrete type, set when attached
    uint8_t framePhases_ = ALL_FRAME_PHASES;  // the calls its type defines
    uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
};

namespace detail {

// Whether `member` is Component's own empty default, as the type left it.
template <class Pointer>
constexpr bool IsComponentDefault(Pointer) {
    return std::is_same_v<Pointer, void (Component::*)()>;
}

}  // namespace detail

// The per-frame calls that T (the type being added) defines itself or through a base. One whose
// definition can't be seen from here (a private override) counts as defined.
template <class T>
constexpr uint8_t FramePhasesOf() {
    uint8_t phases = 0;
    if constexpr (requires { &T::Update; }) {
        if (!detail::IsComponentDefault(&T::Update)) phases |= Component::UPDATE;
    } else {
        phases |= Component::UPDATE;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!detail::IsComponentDefault(&T::LateUpdate)) phases |= Component::LATE_UPDATE;
    } else {
        phases |= Component::LATE_UPDATE;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!detail::IsComponentDefault(&T::FixedUpdate)) phases |= Component::FIXED_UPDATE;
    } else {
        phases |= Component::FIXED_UPDATE;
    }
    return phases;
}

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
