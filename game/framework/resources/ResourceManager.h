#pragma once
// Hands out the scene's currency counters by type: every counter in its object and children,
// inactive ones included, registered at creation (a later one of a type replaces an earlier).

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/resources/ResourceType.h"

namespace game {

class ResourceController;

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    std::vector<engine::Ref<ResourceController>> resourceControllers;
    std::map<ResourceType, engine::Ref<ResourceController>> resourceDict;

    void Awake() override;

    // An empty reference for a type without a counter.
    engine::Ref<ResourceController> GetResource(ResourceType type) const;
    // The counter's icon picture; no sprite for a type without a counter.
    engine::Sprite GetResourceSprite(ResourceType type) const;
};

}  // namespace game
