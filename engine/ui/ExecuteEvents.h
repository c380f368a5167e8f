#pragma once
// Sends an event to the handlers on an object: every enabled component of the object that
// implements the handler interface gets it. Hierarchy sends go to the nearest object at or above
// the target that has such a handler.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler>
    static bool HasHandler(const GameObject& object) {
        for (const auto& component : object.Components()) {
            if (IsLiveHandler<Handler>(*component)) return true;
        }
        return false;
    }

    // The nearest object at or above `target` with an enabled handler, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        if (!target || !target->IsAlive()) return nullptr;
        for (GameObject* node = target; node; node = node->ParentObject()) {
            if (HasHandler<Handler>(*node)) return node;
        }
        return nullptr;
    }

    // Calls `call(handler)` on each enabled handler of `target`; false when there was none.
    // The handler list is taken first, so handlers may add or remove components.
    template <class Handler, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target->Components()) {
            if (IsLiveHandler<Handler>(*component)) handlers.emplace_back(component.get());
        }
        for (const Ref<Component>& ref : handlers) {
            Component* component = ref.Get();
            if (!component || !IsLiveHandler<Handler>(*component)) continue;
            call(*ComponentCast<Handler>(component));
        }
        return !handlers.empty();
    }

    // Sends to the nearest object at or above `target` that has a handler; returns that object.
    template <class Handler, class F>
    static GameObject* ExecuteHierarchy(GameObject* target, F&& call) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler) Execute<Handler>(handler, call);
        return handler;
    }

private:
    template <class Handler>
    static bool IsLiveHandler(const Component& component) {
        return component.IsAlive() && component.IsBehaviour() && component.isActiveAndEnabled() &&
               ComponentCast<const Handler>(&component) != nullptr;
    }
};

}  // namespace engine
