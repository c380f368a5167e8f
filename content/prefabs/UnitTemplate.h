#pragma once
// The battle unit's object template, the same for every unit kind of both sides: the unit's
// components, its health bar and the panel of its hit text, both facing the camera. The unit
// kind's visual is created under it when a spawner initialises the unit.

#include "engine/core/Prefab.h"

namespace content::prefabs {

// Heights above the unit's feet.
inline constexpr float UNIT_BAR_HEIGHT = 2.5f;
inline constexpr float UNIT_TEXT_HEIGHT = 3.0f;

engine::Prefab UnitTemplate();

}  // namespace content::prefabs
