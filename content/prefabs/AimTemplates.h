#pragma once
// The dots of the player's aim: one dot of the trajectory preview, and one dot of the marker
// the last preview leaves on the field. Both are camera-facing sprites; the aim makes as many as
// it draws and shrinks them along the arc.

#include "engine/core/Prefab.h"

namespace content::prefabs {

engine::Prefab PreviewDotTemplate();
engine::Prefab PreviousShotDotTemplate();

}  // namespace content::prefabs
