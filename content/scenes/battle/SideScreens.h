#pragma once
// The screens that open a battle, on their own canvas over the field: the side choice (Cops
// below, Pros above, each a button that shines) and the VS panel (the player's and the
// opponent's panels, the VS mark, the divider, the opponent's roll and its burst). The side
// choice also starts the level.

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace content {

// The two side buttons, which the tutorial pulses.
struct SideButtons {
    engine::RectTransform* cops = nullptr;
    engine::RectTransform* pros = nullptr;
};

SideButtons BuildSideScreens(engine::Transform& canvas);

}  // namespace content
