#pragma once
// The player's spawn areas as the scene lists them, for what concerns all of them at once at a
// player turn. A scene singleton of the battle scene.

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class PlayerCharacterAreaController;

class PlayerSpawnAreasHandler : public MonoSingleton<PlayerSpawnAreasHandler> {
public:
    std::vector<engine::Ref<PlayerCharacterAreaController>> characterAreaControllers;

    // Closes the select button of every listed area.
    void ClosedCharacterAreasSelectedButtons();
};

}  // namespace game
