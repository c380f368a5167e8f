#pragma once
// The reward row of the win and fail popups. Listing a reward pays it: the row shows one
// display of the resource and amount, and the amount goes to the scene's counter of that
// resource, which saves it.

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/resources/ResourceType.h"

namespace game {

class RewardLister : public engine::Component {
public:
    engine::Ref<engine::RectTransform> holder;
    engine::Prefab displayerTemplate;  // root carries an ExpDisplayer

    void ShowRewards(ResourceType resourceType, int amount);
};

}  // namespace game
