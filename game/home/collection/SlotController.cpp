/*
 * Connects a deck slot's button to the assign popup, passing itself along so the popup knows which
 * slot it was opened for.
 */
#include "game/home/collection/SlotController.h"

#include "engine/ui/Button.h"
#include "game/home/collection/TroopAssignPopup.h"

namespace game {

void SlotController::Awake() {
    if (button) button->onClick.AddListener(this, &SlotController::OnTapButton);
}

void SlotController::OnTapButton() {
    if (TroopAssignPopup::instance) TroopAssignPopup::instance->SetAndShow(this);
}

}  // namespace game
