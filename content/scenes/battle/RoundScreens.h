#pragma once
// The screens of a round's and a level's end: the win and fail popups, each with its reward row
// and its button home.

#include "engine/core/Transform.h"

namespace content {

void BuildLevelEndPopups(engine::Transform& canvas);

}  // namespace content
