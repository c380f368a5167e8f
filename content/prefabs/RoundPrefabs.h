#pragma once
// The round result's and the level's end templates: the stone thrown at a lost heart and the
// reward display of the win and fail popups.

#include "engine/core/Prefab.h"

namespace content::prefabs {

engine::Prefab StonePrefab();
engine::Prefab RewardDisplayPrefab();

}  // namespace content::prefabs
