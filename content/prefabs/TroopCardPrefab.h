#pragma once
// Troop cards of the home scene: the card of the collection grid and the deck row (level pill,
// the two unit kinds with their names, the in-deck tick) and the wide row of the assign popup's
// list. The collection's cards are built by the scene with their troop set; the deck's and the
// list's come from these templates and get their troop from SetData.

#include "content/ui/UiBuilder.h"
#include "engine/core/Prefab.h"

namespace game {
class TroopDisplayer;
}

namespace content {

// A card filling `root`'s rectangle: picture, tap area and display.
game::TroopDisplayer& FillTroopCard(engine::GameObject& root);

// The deck row's card: fills its slot, with a remove button that starts folded away.
engine::Prefab TroopDeckCardPrefab();
// A row of the assign popup's list: a tap assigns the troop.
engine::Prefab TroopListCardPrefab();

}  // namespace content
