#pragma once
// The player's shot timer: runs from the tap on a squad's select button until the shot is
// released, the turn passes or the time runs out. A scene singleton of the battle scene.

#include "game/framework/core/MonoSingleton.h"

namespace game {

class ShootTimerPanelController : public MonoSingleton<ShootTimerPanelController> {
public:
    bool isActive = false;  // the timer runs
};

}  // namespace game
