#pragma once
// The card selection's templates: the troop card (with its slot-machine picture and tutorial
// hand), the badge of the latest pick and the pick dot.

#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

namespace content::prefabs {

inline constexpr engine::Vector2 SELECTION_CARD_SIZE{322.0f, 490.0f};

engine::Prefab SelectionCardPrefab();
engine::Prefab ChosenCharacterPrefab();
engine::Prefab SelectionDotPrefab();

}  // namespace content::prefabs
