/*
 * Passes a tap on a collection card to the shared troop popup. The troop is read from the
 * displayer at the tap, not at creation, so the popup gets the one the card holds at that moment.
 */
#include "game/home/troops/TroopUpgradePopupOpener.h"

#include "engine/ui/Button.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/troops/TroopUpgradePopup.h"

namespace game {

void TroopUpgradePopupOpener::Awake() {
    troopDisplayer = GetComponent<TroopDisplayer>();
    if (troopDisplayer && troopDisplayer->button)
        troopDisplayer->button->onClick.AddListener(this, &TroopUpgradePopupOpener::OnMainButtonClicked);
}

void TroopUpgradePopupOpener::OnMainButtonClicked() {
    if (TroopUpgradePopup::instance && troopDisplayer)
        TroopUpgradePopup::instance->SetAndShow(troopDisplayer->troopSO);
}

}  // namespace game
