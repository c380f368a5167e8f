#pragma once
// A card of the assign popup's list: a tap puts its troop into the popup's slot and closes the
// popup, unless the troop is in the deck already (a toast says so and the popup stays).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TroopDisplayer;

class TroopAssingHandler : public engine::Component {
public:
    static constexpr float MESSAGE_SECONDS = 3.0f;

    engine::Ref<TroopDisplayer> troopDisplayer;

    void Awake() override;
    void OnMainButtonClicked();
};

}  // namespace game
