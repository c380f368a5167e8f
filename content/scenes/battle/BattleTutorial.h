#pragma once
// The first battle's tutorial: its steps pulse the two side buttons and show the placement hints
// of the player's spawn areas; the card hands come with the card template and the drag hint's
// hand with the HUD.

#include "content/scenes/battle/BattleField.h"
#include "content/scenes/battle/SideScreens.h"

namespace content {

void BuildBattleTutorial(const BattleField& field, const SideButtons& sides);

}  // namespace content
