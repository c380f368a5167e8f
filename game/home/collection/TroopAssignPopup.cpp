/*
 * Fills the assign popup with cards on opening and empties it on closing, remembering in between
 * the slot it was opened for.
 */
#include "game/home/collection/TroopAssignPopup.h"

#include "engine/ui/RectTransform.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/home/collection/BattleDeckManager.h"
#include "game/home/collection/SlotController.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/troops/TroopUnlockManager.h"

namespace game {

void TroopAssignPopup::SetAndShow(SlotController* slotController) {
    currentSlot = slotController;
    // The cards are built before Show, so the popup appears already filled; their ticks are taken
    // from the deck at this moment and do not follow later changes.
    AssingCharacterView();
    Show();
}

void TroopAssignPopup::AssingCharacterView() {
    if (!characterDatabaseSO || !parentHolder || !troopCard) return;
    for (TroopSO* troop : characterDatabaseSO->GetAll()) {
        // A missing unlock manager counts as nothing unlocked, so the list stays empty rather than
        // offering locked troops.
        if (!TroopUnlockManager::instance || !TroopUnlockManager::instance->IsUnlocked(troop)) continue;
        auto* card = engine::Instantiate(troopCard, parentHolder.Get()).GetComponent<TroopDisplayer>();
        if (!card) continue;
        card->SetData(troop);
        card->SetCheckState(BattleDeckManager::instance &&
                            BattleDeckManager::instance->IsTroopContainInDeck(troop));
    }
}

void TroopAssignPopup::Hide() {
    BasePopup::Hide();
    currentSlot = nullptr;
    if (!parentHolder) return;
    for (int i = 0; i < parentHolder->childCount(); ++i)
        engine::Object::Destroy(parentHolder->GetChild(i).gameObject());
}

}  // namespace game
