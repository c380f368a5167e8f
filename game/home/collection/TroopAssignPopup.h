#pragma once
// Picks a troop for an empty deck slot: lists every unlocked troop of the catalogue, with a tick
// on those already in the deck. The list is built each time the popup opens and destroyed when
// it closes.

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class RectTransform;
}

namespace game {

class SlotController;
class TroopDatabaseSO;

class TroopAssignPopup : public BasePopup<TroopAssignPopup> {
public:
    TroopDatabaseSO* characterDatabaseSO = nullptr;  // non-owning
    engine::Prefab troopCard;                        // a listed card with its TroopAssingHandler
    engine::Ref<engine::RectTransform> parentHolder;
    engine::Ref<SlotController> currentSlot;  // empty while closed

    void Hide() override;

    void SetAndShow(SlotController* slotController);
    void AssingCharacterView();
    SlotController* GetSlot() const { return currentSlot.Get(); }
};

}  // namespace game
