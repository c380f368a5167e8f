#pragma once
// A card of the deck row: a tap shows or hides its remove button; the remove button shrinks the
// card away (0.2 s) and then takes the troop out of the deck. Once the removal has started the
// card takes no more taps, so it is removed once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
}

namespace game {

class TroopDisplayer;

class TroopInteractionHandler : public engine::Component {
public:
    static constexpr float TOGGLE_SECONDS = 0.2f;
    static constexpr float SHRINK_SECONDS = 0.2f;

    engine::Ref<TroopDisplayer> troopDisplayer;
    engine::Ref<engine::Button> removeButton;  // starts at scale 0
    bool isButtonPressable = false;
    engine::TweenHandle buttonTween;

    void Awake() override;
    void OnDestroy() override;

    void OnMainButtonClicked();
    void OnRemoveClicked();

    bool isRemoving() const { return removing_; }

private:
    bool removing_ = false;
};

}  // namespace game
