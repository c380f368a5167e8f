#pragma once
// One reward of a level's end: the resource's icon and the amount. The root of the reward
// display template; RewardLister creates it and replaces it when the list is shown again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/resources/ResourceType.h"

namespace game {

class ExpDisplayer : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amount;

    void Show(ResourceType type, int count);
};

}  // namespace game
