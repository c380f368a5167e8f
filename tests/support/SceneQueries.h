#pragma once
// Finding objects of the loaded scenes by name, and where a user-interface element sits on the
// screen, so tests can press what a player sees.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

namespace detail {
inline engine::GameObject* FindBelow(engine::GameObject& object, const std::string& name,
                                     bool includeInactive) {
    if (!includeInactive && !object.activeSelf()) return nullptr;
    if (object.name == name) return &object;
    for (const auto& child : object.Children()) {
        if (engine::GameObject* found = FindBelow(*child, name, includeInactive)) return found;
    }
    return nullptr;
}
}  // namespace detail

// The first object of that name, depth first over every loaded scene; nullptr when none.
inline engine::GameObject* FindObjectNamed(const std::string& name, bool includeInactive = false) {
    for (engine::Scene* scene : engine::World::Current().LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (engine::GameObject* found = detail::FindBelow(*root, name, includeInactive)) return found;
        }
    }
    return nullptr;
}

// The first object of that name below `parent` (itself included).
inline engine::GameObject* FindChildNamed(engine::GameObject& parent, const std::string& name,
                                          bool includeInactive = false) {
    return detail::FindBelow(parent, name, includeInactive);
}

// The centre of a user-interface element, in screen pixels.
inline engine::Vector2 ScreenCentre(const engine::GameObject& object) {
    return static_cast<const engine::RectTransform&>(object.transform()).GetScreenRect().Center();
}

}  // namespace testing_support
