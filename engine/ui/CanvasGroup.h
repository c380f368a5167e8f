#pragma once
// Group settings for a user-interface subtree. Nested groups multiply their alpha and combine
// their flags (all must allow), up to and including a group that ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;  // read clamped to [0, 1]
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined state of the enabled groups on `object` and above it.
    static State StateFor(const GameObject& object);
    // `state` after applying the groups on `object` alone; false when one of them cuts off the
    // parents' groups (the result then no longer depends on them).
    static bool ApplyGroupsOf(const GameObject& object, State& state);
};

}  // namespace engine
