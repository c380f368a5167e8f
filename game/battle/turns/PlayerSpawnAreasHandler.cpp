#include "game/battle/turns/PlayerSpawnAreasHandler.h"

#include "game/battle/areas/PlayerCharacterAreaController.h"

namespace game {

void PlayerSpawnAreasHandler::ClosedCharacterAreasSelectedButtons() {
    for (const auto& area : characterAreaControllers) {
        if (area) area->ClosedSelectButton();
    }
}

}  // namespace game
