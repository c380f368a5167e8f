/*
 * Fills one reward display from a resource type and a count, skipping the icon or text that is not
 * set.
 */
#include "game/battle/popups/ExpDisplayer.h"

#include <string>

#include "game/framework/resources/ResourceManager.h"

namespace game {

void ExpDisplayer::Show(ResourceType type, int count) {
    if (icon && ResourceManager::instance)
        icon->SetSprite(ResourceManager::instance->GetResourceSprite(type));
    if (amount) amount->text = std::to_string(count);
}

}  // namespace game
