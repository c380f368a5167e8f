#pragma once
// A collection card's tap: opens the troop popup for the card's troop.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TroopDisplayer;

class TroopUpgradePopupOpener : public engine::Component {
public:
    engine::Ref<TroopDisplayer> troopDisplayer;

    void Awake() override;
    void OnMainButtonClicked();
};

}  // namespace game
