#pragma once
// The battle's two pick panels as the field needs them now: the card selection's popup (whose
// picks the placement takes) and the opponent's pick panel (a dot per opposing group placed and
// a ready marker), both hidden until a round's selection begins.

#include "engine/core/Transform.h"

namespace content {

void BuildPickPanels(engine::Transform& hud);

}  // namespace content
