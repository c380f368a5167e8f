#pragma once
// The timed troop-card selection of a round: each pick raises SelectedEvent with the picked unit
// kind and its unit count, which the placement takes. A popup and scene singleton of the battle
// scene.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/BasePopup.h"

namespace game {

class CharacterSO;

class CharacterSellectionPopup : public BasePopup<CharacterSellectionPopup> {
public:
    engine::Event<CharacterSO*, int> SelectedEvent;
    engine::Ref<engine::RectTransform> PlayerReadyText;

    // Hides the ready label once the fight starts.
    void ClosePlayerReadyText();
};

}  // namespace game
