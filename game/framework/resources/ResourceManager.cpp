/*
 * Builds a list and a type-keyed map of counters once, in Awake. Both lookups read only the map,
 * so they find nothing before Awake has run.
 */
#include "game/framework/resources/ResourceManager.h"

#include "engine/core/GameObject.h"
#include "game/framework/resources/ResourceController.h"

namespace game {

void ResourceManager::Awake() {
    MonoSingleton<ResourceManager>::Awake();
    resourceControllers.clear();
    resourceDict.clear();
    for (ResourceController* controller : gameObject().GetComponentsInChildren<ResourceController>(true)) {
        resourceControllers.emplace_back(controller);
        // Two Gold counters leave two entries in the list but one in the map.
        resourceDict[controller->resourceType] = engine::Ref<ResourceController>(controller);
    }
}

engine::Ref<ResourceController> ResourceManager::GetResource(ResourceType type) const {
    // Uses find because operator[] would insert an empty entry and can't be called on a const map.
    auto found = resourceDict.find(type);
    return found != resourceDict.end() ? found->second : engine::Ref<ResourceController>();
}

engine::Sprite ResourceManager::GetResourceSprite(ResourceType type) const {
    engine::Ref<ResourceController> controller = GetResource(type);
    return controller ? controller->iconSprite : engine::Sprite();
}

}  // namespace game
