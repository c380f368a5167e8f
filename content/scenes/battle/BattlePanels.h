#pragma once
// The battle's two pick panels: the card selection's popup (the card row, the timer, the hints,
// the pick dots and the ready label) and the opponent's pick panel (a dot per opposing group
// placed and a ready marker), both hidden until a round's selection begins.

#include "engine/core/Transform.h"

namespace content {

void BuildPickPanels(engine::Transform& hud);

}  // namespace content
