#include "game/battle/selection/CharacterSellectionPopup.h"

namespace game {

void CharacterSellectionPopup::ClosePlayerReadyText() {
    if (PlayerReadyText) PlayerReadyText->gameObject().SetActive(false);
}

}  // namespace game
