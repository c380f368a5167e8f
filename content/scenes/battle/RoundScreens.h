#pragma once
// The screens of a round's and a level's end: the round-result panel, and the win and fail
// popups, each with its reward row and its button home.

#include "engine/core/Transform.h"

namespace content {

// The round-result panel with the round decision on it: both sides' plates with their hearts,
// the divider and the stones.
void BuildRoundResultPanel(engine::Transform& canvas);

void BuildLevelEndPopups(engine::Transform& canvas);

}  // namespace content
