#pragma once
// The screens that open a battle, on their own canvas over the field: the side choice (Cops
// below, Pros above, each a button that shines) and the VS panel (the player's and the
// opponent's panels, the VS mark, the divider, the opponent's roll and its burst). The side
// choice also starts the level.

#include "engine/core/Transform.h"

namespace content {

void BuildSideScreens(engine::Transform& canvas);

}  // namespace content
