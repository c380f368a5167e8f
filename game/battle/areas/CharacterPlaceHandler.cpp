/*
 * Routes a picked card from the selection popup to the spawn areas and holds it until it is
 * placed. A pick either reinforces an occupied area straight away, opens the free ones, or is
 * dropped when none accepts it. In the open case the pick and its count stay here for the drag
 * surface to read, and closing the areas wipes them.
 */
#include "game/battle/areas/CharacterPlaceHandler.h"

#include "engine/core/Log.h"
#include "engine/math/VectorMath.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"

namespace game {

void CharacterPlaceHandler::Start() {
    selection_ = CharacterSellectionPopup::instance;
    if (selection_) selection_->SelectedEvent.AddListener(this, &CharacterPlaceHandler::OnSelectedEvent);
}

void CharacterPlaceHandler::OnDestroy() {
    if (selection_) selection_->SelectedEvent.RemoveListener(this, &CharacterPlaceHandler::OnSelectedEvent);
}

void CharacterPlaceHandler::OnSelectedEvent(CharacterSO* so, int count) {
    SetCurrentCharacter(so, count);
}

void CharacterPlaceHandler::SetCurrentCharacter(CharacterSO* characterSO, int count) {
    currentSelectedCharacter = characterSO;
    spawnCount = count;
    OpenAvaiableAreas();
}

void CharacterPlaceHandler::OpenAvaiableAreas() {
    CharacterSO* kind = currentSelectedCharacter;
    if (!kind) return;
    // This pass must finish over all areas before any is opened: an occupied area of the same kind
    // may be registered after a free one, and it has to win. The units join in the direction the
    // area was last filled.
    for (const auto& area : characterAreaControllers) {
        if (area && area->isAreaHasCharacter && area->characterSO == kind) {
            area->SpawnCharacter(kind, spawnCount, area->isCharactersSpawnedUpward);
            return;
        }
    }
    int opened = 0;
    for (const auto& area : characterAreaControllers) {
        if (!area || area->isAreaHasCharacter) continue;
        // Only areas that accept the kind are counted. OpenArea makes the same check itself, so
        // calling it on a refusing area changes nothing.
        if (area->CanTake(kind)) opened += 1;
        area->OpenArea(kind, spawnCount);
    }
    if (opened == 0) DropPick();
}

// Needs a pick to be set, since its name is read for the log before the pick is cleared.
void CharacterPlaceHandler::DropPick() {
    engine::Log::Warning("CharacterPlaceHandler: no spawn area can take " + currentSelectedCharacter->name +
                         "; the pick is dropped");
    currentSelectedCharacter = nullptr;
    spawnCount = 0;
    // The selection waits for a placement to go on; this pick will never have one.
    if (PlayerCharacterSpawner::instance) PlayerCharacterSpawner::instance->CharactersSpawnedEvent.Raise();
}

// Forgets the pick as well as closing the areas, so a caller that still needs the kind or the
// count must use them first.
void CharacterPlaceHandler::CloseAllAreas() {
    for (const auto& area : characterAreaControllers) {
        if (area) area->CloseArea();
    }
    spawnCount = 0;
    currentSelectedCharacter = nullptr;
}

void CharacterPlaceHandler::AddCharacterArea(PlayerCharacterAreaController* characterArea) {
    characterAreaControllers.emplace_back(characterArea);
}

std::vector<engine::Ref<BaseCharacterArea>> CharacterPlaceHandler::GetCharacterAreasHasCharacter() const {
    std::vector<engine::Ref<BaseCharacterArea>> areas;
    for (const auto& area : characterAreaControllers) {
        if (area && area->isAreaHasCharacter) areas.emplace_back(area.Get());
    }
    return areas;
}

// Passing null asks whether some area has no kind, and is true as soon as one is free of it.
bool CharacterPlaceHandler::HasCharacterSo(const CharacterSO* characterSO) const {
    for (const auto& area : characterAreaControllers) {
        if (area && area->characterSO == characterSO) return true;
    }
    return false;
}

// Squared distances are enough for a comparison: 9 against 16 ranks the same as 3 against 4. The
// `!nearest` test lets the first candidate in, as nothing could be less than the starting distance
// of 0.
PlayerCharacterAreaController* CharacterPlaceHandler::GetNearestPlayerArea(
    const engine::Transform& tr) const {
    PlayerCharacterAreaController* nearest = nullptr;
    float nearestDistance = 0.0f;
    const engine::Vector3 from = tr.position();
    for (const auto& area : characterAreaControllers) {
        if (!area || !area->isAreaHasCharacter) continue;
        const float distance = engine::SqrMagnitude(area->transform().position() - from);
        if (!nearest || distance < nearestDistance) {
            nearest = area.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace game
