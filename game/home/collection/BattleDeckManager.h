#pragma once
// The battle deck row of the troop panel: a card per deck troop in its slot, rebuilt from the
// saved deck ("troopData") at every visit, card i in slot i. Assigning puts a new card into the
// assign popup's slot and appends the troop to the saved deck; removing takes the card away and
// the troop out of the saved deck. Every change is saved at once.
//
// A saved deck longer than the slots (an edited file) fills the slots and logs one line; the
// file keeps the whole list, which the battle's card draw reads.

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/NamedLogger.h"

namespace game {

class SlotController;
class TroopDatabaseSO;
class TroopDisplayer;
class TroopSO;

class BattleDeckManager : public MonoSingleton<BattleDeckManager> {
public:
    TroopDatabaseSO* troopDatabaseSO = nullptr;  // non-owning; the catalogue lives for the run
    engine::Prefab troopDisplayer;               // a deck card with its TroopInteractionHandler
    engine::Ref<engine::Transform> slotParent;
    std::vector<engine::Ref<SlotController>> slots;
    std::vector<TroopSO*> displayers;  // the troops whose cards are in the row, in placing order
    NamedLogger logger{"BattleDeckManager"};

    void Start() override;

    void AssignCharacterToSlot(TroopSO* troopSO);
    void RemoveCharacterFromSlot(TroopDisplayer& troopDisplayer);
    bool IsTroopContainInDeck(const TroopSO* troopSO) const;
    void LoadDeckData();

private:
    TroopDisplayer* MakeCard(engine::Transform& slot, TroopSO* troopSO);
};

}  // namespace game
