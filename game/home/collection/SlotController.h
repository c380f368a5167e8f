#pragma once
// One slot of the deck row: a tap on it (empty, since a card covers a full slot) opens the
// assign popup for it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class SlotController : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnTapButton();
};

}  // namespace game
