/*
 * Rebuilds the reward row and then adds the amount to the resource's counter. Nothing here
 * remembers an earlier call, so each call pays again and the caller must guard against repeats.
 */
#include "game/battle/popups/RewardLister.h"

#include "engine/core/Log.h"
#include "game/battle/popups/ExpDisplayer.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"

namespace game {

void RewardLister::ShowRewards(ResourceType resourceType, int amount) {
    if (holder) {
        // Clears the earlier displays first, so the row does not grow when shown again.
        for (const auto& child : holder->gameObject().Children()) engine::Object::Destroy(*child);
        if (displayerTemplate) {
            if (auto* display =
                    engine::Instantiate(displayerTemplate, holder.Get()).GetComponent<ExpDisplayer>())
                display->Show(resourceType, amount);
        }
    }
    // Payment does not depend on the display: a missing holder or template still lets the amount
    // be added.
    engine::Ref<ResourceController> counter =
        ResourceManager::instance ? ResourceManager::instance->GetResource(resourceType) : nullptr;
    if (!counter) {
        engine::Log::Error("RewardLister: no counter for the reward; " + std::to_string(amount) +
                           " is not paid");
        return;
    }
    counter->AddResource(amount);
}

}  // namespace game
