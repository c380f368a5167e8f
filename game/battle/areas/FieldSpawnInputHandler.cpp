/*
 * Turns a finger drag into one placement of the waiting pick. The start point is fixed when the
 * drag begins, each move is measured against it, and the first move past the threshold spawns the
 * units and closes the areas.
 */
#include "game/battle/areas/FieldSpawnInputHandler.h"

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/ui/PointerEventData.h"
#include "game/battle/areas/CharacterPlaceHandler.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"

namespace game {

void FieldSpawnInputHandler::Awake() {
    characterArea = engine::Ref<PlayerCharacterAreaController>(
        gameObject().GetComponentInParent<PlayerCharacterAreaController>());
}

void FieldSpawnInputHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    startPos = eventData.position;
    dragDelta = {0, 0};
    // The end of a drag does not reach a surface that was closed under it; a new drag starts clean.
    charactersHadSpawned = false;
}

void FieldSpawnInputHandler::OnDrag(engine::PointerEventData& eventData) {
    if (charactersHadSpawned) return;
    // Measured from the start and not from the previous move, so short moves add up: with a
    // threshold of 50, two moves of 30 in one direction reach 60 and place.
    dragDelta = eventData.position - startPos;
    endPos = eventData.position;
    if (engine::Magnitude(dragDelta) <= dragThreshold) return;

    CharacterPlaceHandler* placement = CharacterPlaceHandler::instance.Get();
    if (!placement || !placement->currentSelectedCharacter || !characterArea) return;
    // The spawn must come before CloseAllAreas, which clears the pick and its count. A purely
    // sideways drag counts as downward.
    characterArea->SpawnCharacter(placement->currentSelectedCharacter, placement->spawnCount,
                                  endPos.y - startPos.y > 0.0f);
    charactersHadSpawned = true;
    placement->CloseAllAreas();
}

void FieldSpawnInputHandler::OnEndDrag(engine::PointerEventData&) {
    charactersHadSpawned = false;
}

}  // namespace game
