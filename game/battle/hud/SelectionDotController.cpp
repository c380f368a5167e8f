/*
 * Shows a dot's fill with a pop from zero size, hides it at once, or destroys the whole dot object
 * after a delay.
 */
#include "game/battle/hud/SelectionDotController.h"

#include "engine/tween/Shortcuts.h"

namespace game {

void SelectionDotController::DotSelected() {
    if (!fullImg) return;
    fullImg->gameObject().SetActive(true);
    engine::TweenScale(fullImg->transform(), 1.0f, POP_SECONDS)
        .From(engine::Vector3(0.0f))
        .SetEase(engine::Ease::OutBack);
}

void SelectionDotController::DotUnSelected() {
    if (fullImg) fullImg->gameObject().SetActive(false);
}

void SelectionDotController::DotRemoved() {
    // The 0.3 s delay outlasts the 0.25 s pop.
    engine::Object::Destroy(gameObject(), REMOVE_DELAY);
}

}  // namespace game
