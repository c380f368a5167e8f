#pragma once
// One per scene that holds popups: a scene-wide request to hide every popup.

#include "engine/core/Event.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class PopupManager : public MonoSingleton<PopupManager> {
public:
    engine::Event<> AllPopupsHiddenEvent;

    // For a button wired in a scene; no code calls it.
    void HideAllPopups() { AllPopupsHiddenEvent.Raise(); }
};

}  // namespace game
