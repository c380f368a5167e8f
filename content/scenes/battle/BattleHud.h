#pragma once
// The battle's head-up display, laid out for a 1080 x 1920 portrait screen inside the safe area:
// the turn display (both sides' plates with name, live count, bar and two hearts; the turn
// counter with its fill and limit label; the whose-turn banners), the shot timer, the round
// banner, the select and drag hints with the drag hint's hand, and the aim's arrow widget. Below
// every other canvas lies the full-screen surface where the player's touches begin.

#include "engine/core/Transform.h"

namespace content {

// Builds the display into `hud`, an overlay canvas, and the touch surface on a canvas of its own.
void BuildBattleHud(engine::Transform& hud);

}  // namespace content
