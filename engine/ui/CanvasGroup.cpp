/*
 * Folds the live, enabled groups on an object and its ancestors into one State, walking upward
 * until a group cuts off its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

bool CanvasGroup::ApplyGroupsOf(const GameObject& object, State& state) {
    bool continueUp = true;
    for (const auto& component : object.Components()) {
        const auto* group = ComponentCast<const CanvasGroup>(component.get());
        if (!group || !group->enabled() || !group->IsAlive()) continue;
        // Nested alphas of 0.5 and 0.5 give 0.25.
        state.alpha *= Mathf::Clamp01(group->alpha);
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        // The loop still runs on, so other groups on this same object count too.
        if (group->ignoreParentGroups) continueUp = false;
    }
    return continueUp;
}

CanvasGroup::State CanvasGroup::StateFor(const GameObject& object) {
    State state;
    for (const GameObject* node = &object; node; node = node->ParentObject()) {
        if (!ApplyGroupsOf(*node, state)) break;
    }
    return state;
}

}  // namespace engine
