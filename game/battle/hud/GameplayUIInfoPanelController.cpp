/*
 * Opens and closes the two hint panels by scaling them through a shared pair of helpers, and
 * passes the tutorial's calls on to the hand. Each helper first kills the panel's running tweens,
 * so the latest call wins. Starting the aim closes one hint as it opens the other, and
 * isDragPanelActive changes even when no drag panel is assigned.
 */
#include "game/battle/hud/GameplayUIInfoPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/battle/hand/TutorialHand.h"

namespace game {

namespace {

void Open(engine::RectTransform& panel, float seconds) {
    // A close still running must not switch the panel off under this opening.
    engine::Tweens::Kill(panel);
    panel.gameObject().SetActive(true);
    engine::TweenScale(panel, 1.0f, seconds).From(engine::Vector3(0.0f)).SetEase(engine::Ease::OutBack);
}

void Close(engine::RectTransform& panel, float seconds) {
    engine::Tweens::Kill(panel);
    engine::Ref<engine::GameObject> object(panel.gameObject());
    // The shrink starts from full size whatever the current scale, so closing a half-open panel
    // begins at 1. The panel stays active until the shrink completes.
    engine::TweenScale(panel, 0.0f, seconds).From(engine::Vector3(1.0f)).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

}  // namespace

void GameplayUIInfoPanelController::OpenSelectPanel() {
    if (selectPanel) Open(*selectPanel, OPEN_SECONDS);
}

void GameplayUIInfoPanelController::ClosedSelectPanel() {
    if (selectPanel) Close(*selectPanel, CLOSE_SELECT_SECONDS);
}

void GameplayUIInfoPanelController::OpenDragShootPanel() {
    isDragPanelActive = true;
    ClosedSelectPanel();
    if (dragShootPanel) Open(*dragShootPanel, OPEN_SECONDS);
}

void GameplayUIInfoPanelController::ClosedDragShootPanel() {
    isDragPanelActive = false;
    if (dragShootPanel) Close(*dragShootPanel, CLOSE_DRAG_SECONDS);
}

void GameplayUIInfoPanelController::SetTutorialHand() {
    // The target's position is read once here, so the gesture does not follow a target that moves
    // later.
    if (tutorialHand && tutorialTarget) tutorialHand->AnimateDragMovement(tutorialTarget->position());
}

void GameplayUIInfoPanelController::HideTutorialHand() {
    if (tutorialHand) tutorialHand->Hide();
}

}  // namespace game
