/*
 * Runs the two taps of a deck card: one on the card toggles its remove button, one on that button
 * starts the removal. The flag removing_ is set at the start and never reset, so both handlers
 * ignore taps until the card is gone.
 */
#include "game/home/collection/TroopInteractionHandler.h"

#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "game/home/collection/BattleDeckManager.h"
#include "game/home/collection/TroopDisplayer.h"

namespace game {

void TroopInteractionHandler::Awake() {
    if (troopDisplayer && troopDisplayer->button)
        troopDisplayer->button->onClick.AddListener(this, &TroopInteractionHandler::OnMainButtonClicked);
    if (removeButton) removeButton->onClick.AddListener(this, &TroopInteractionHandler::OnRemoveClicked);
}

void TroopInteractionHandler::OnDestroy() {
    buttonTween.Kill();
}

void TroopInteractionHandler::OnMainButtonClicked() {
    if (removing_ || !removeButton) return;
    // Stops a toggle still running, so that two tweens do not pull the same scale towards 1 and 0
    // at once.
    buttonTween.Kill();
    isButtonPressable = !isButtonPressable;
    buttonTween =
        engine::TweenScale(removeButton->transform(), isButtonPressable ? 1.0f : 0.0f, TOGGLE_SECONDS)
            .SetEase(isButtonPressable ? engine::Ease::OutBack : engine::Ease::InBack);
}

void TroopInteractionHandler::OnRemoveClicked() {
    // A second tap during the shrink would remove the troop again, from a card already gone.
    if (removing_ || !troopDisplayer) return;
    removing_ = true;
    engine::Transform& card = troopDisplayer->transform();
    card.SetLocalScale(engine::Vector3(1.0f));
    engine::TweenScale(card, 0.0f, SHRINK_SECONDS)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([displayer = troopDisplayer] {
            // The captured Ref is tested here because the card may be destroyed during the shrink.
            if (displayer && BattleDeckManager::instance)
                BattleDeckManager::instance->RemoveCharacterFromSlot(*displayer);
        });
}

}  // namespace game
