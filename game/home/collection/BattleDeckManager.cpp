/*
 * Keeps the deck's cards, the troop database and TroopManager's deck marks in step. Start builds
 * cards from the saved deck; later assignments and removals update the same places one by one.
 * Membership queries read displayers alone, so code that adds or removes a troop must update that
 * list too.
 */
#include "game/home/collection/BattleDeckManager.h"

#include <algorithm>
#include <string>

#include "game/battle/data/TroopDatabaseSO.h"
#include "game/home/collection/SlotController.h"
#include "game/home/collection/TroopAssignPopup.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/collection/TroopManager.h"

namespace game {

void BattleDeckManager::Start() {
    LoadDeckData();
}

void BattleDeckManager::LoadDeckData() {
    if (!troopDatabaseSO) return;
    const std::vector<TroopSO*> troops = troopDatabaseSO->GetTroops();
    if (troops.size() > slots.size()) {
        logger.LogWarning("The saved deck holds " + std::to_string(troops.size()) + " troops but there are " +
                          std::to_string(slots.size()) + " slots; only the first " +
                          std::to_string(slots.size()) + " are shown");
    }
    // With 6 saved troops and 4 slots, the last two get no card and no entry in displayers, but
    // this method leaves them in the database.
    const size_t shown = std::min(troops.size(), slots.size());
    for (size_t i = 0; i < shown; ++i) {
        // An empty slot is skipped together with its troop; later troops keep their own index and
        // do not move up.
        if (!slots[i]) continue;
        MakeCard(slots[i]->transform(), troops[i]);
        if (TroopManager::instance) TroopManager::instance->CharacterDeckState(troops[i], true);
        displayers.push_back(troops[i]);
    }
}

void BattleDeckManager::AssignCharacterToSlot(TroopSO* troopSO) {
    // The target slot comes from the popup, so its currentSlot must be set before this call.
    SlotController* slot =
        TroopAssignPopup::instance ? TroopAssignPopup::instance->currentSlot.Get() : nullptr;
    if (!slot || !troopSO) return;
    MakeCard(slot->transform(), troopSO);
    if (troopDatabaseSO) troopDatabaseSO->SetTroopIndex(troopSO);
    if (TroopManager::instance) TroopManager::instance->CharacterDeckState(troopSO, true);
    displayers.push_back(troopSO);
}

void BattleDeckManager::RemoveCharacterFromSlot(TroopDisplayer& troopDisplayer) {
    // The parameter is the card to remove and hides the member of the same name, which MakeCard
    // copies. The troop is read first because each update below looks it up by pointer.
    TroopSO* troopSO = troopDisplayer.troopSO;
    if (TroopManager::instance) TroopManager::instance->CharacterDeckState(troopSO, false);
    if (auto found = std::find(displayers.begin(), displayers.end(), troopSO); found != displayers.end())
        displayers.erase(found);
    if (troopDatabaseSO) troopDatabaseSO->RemoveTroopIndex(troopSO);
    // Destroys the whole card object, not just its TroopDisplayer component.
    engine::Object::Destroy(troopDisplayer.gameObject());
}

bool BattleDeckManager::IsTroopContainInDeck(const TroopSO* troopSO) const {
    return std::find(displayers.begin(), displayers.end(), troopSO) != displayers.end();
}

TroopDisplayer* BattleDeckManager::MakeCard(engine::Transform& slot, TroopSO* troopSO) {
    if (!troopDisplayer) return nullptr;
    // The copy is created under the slot's transform and gets its troop only afterwards, through
    // SetData.
    auto* card = engine::Instantiate(troopDisplayer, &slot).GetComponent<TroopDisplayer>();
    if (card) card->SetData(troopSO);
    return card;
}

}  // namespace game
