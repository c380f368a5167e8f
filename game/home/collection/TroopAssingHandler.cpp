/*
 * Turns a tap on a listed card into a deck change: the deck manager is asked first whether the
 * troop is in, and the popup closes only after an assignment.
 */
#include "game/home/collection/TroopAssingHandler.h"

#include "engine/ui/Button.h"
#include "game/home/collection/BattleDeckManager.h"
#include "game/home/collection/TroopAssignPopup.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/profile/ToastMessagePopup.h"

namespace game {

void TroopAssingHandler::Awake() {
    troopDisplayer = GetComponent<TroopDisplayer>();
    if (troopDisplayer && troopDisplayer->button)
        troopDisplayer->button->onClick.AddListener(this, &TroopAssingHandler::OnMainButtonClicked);
}

void TroopAssingHandler::OnMainButtonClicked() {
    if (!troopDisplayer || !BattleDeckManager::instance) return;
    if (BattleDeckManager::instance->IsTroopContainInDeck(troopDisplayer->troopSO)) {
        if (ToastMessagePopup::instance)
            ToastMessagePopup::instance->ShowMessage("You already have this troop in your deck!",
                                                     MESSAGE_SECONDS);
        return;
    }
    // The assignment comes before Hide, because Hide empties currentSlot and the new card goes
    // into the popup's slot.
    BattleDeckManager::instance->AssignCharacterToSlot(troopDisplayer->troopSO);
    if (TroopAssignPopup::instance) TroopAssignPopup::instance->Hide();
}

}  // namespace game
