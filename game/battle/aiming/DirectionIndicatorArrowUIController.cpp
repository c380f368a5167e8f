/*
 * Turns touch events into the place, angle and width of an arrow during the player's aim. A touch
 * start records the press point, later touch events measure the drag from it, and a touch end or
 * the end of the shot timer hides the widget. Showing and turning depend on IsAiming, hiding does
 * not, because the aim may already be over when the release arrives. Start and OnDestroy add and
 * remove the same set of listeners.
 */
#include "game/battle/aiming/DirectionIndicatorArrowUIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "game/battle/aiming/DragManager.h"
#include "game/battle/hud/ShootTimerPanelController.h"
#include "game/battle/turns/GameTurnManager.h"

namespace game {

void DirectionIndicatorArrowUIController::Start() {
    // The reference is kept so that OnDestroy unsubscribes from the object subscribed to here,
    // whatever `instance` holds by then.
    input_ = InputManager::instance;
    if (input_) {
        input_->TouchStartEvent.AddListener(this, &DirectionIndicatorArrowUIController::OnTouchStartEvent);
        input_->TouchContinueEvent.AddListener(this,
                                               &DirectionIndicatorArrowUIController::OnTouchContinueEvent);
        input_->TouchEndEvent.AddListener(this, &DirectionIndicatorArrowUIController::OnTouchEndEvent);
    }
    shotTimer_ = ShootTimerPanelController::instance;
    if (shotTimer_) {
        shotTimer_->ShootTimerFinishedEvent.AddListener(
            this, &DirectionIndicatorArrowUIController::OnShootTimerFinishedEvent);
    }
}

void DirectionIndicatorArrowUIController::OnDestroy() {
    if (input_) {
        input_->TouchStartEvent.RemoveListener(this, &DirectionIndicatorArrowUIController::OnTouchStartEvent);
        input_->TouchContinueEvent.RemoveListener(this,
                                                  &DirectionIndicatorArrowUIController::OnTouchContinueEvent);
        input_->TouchEndEvent.RemoveListener(this, &DirectionIndicatorArrowUIController::OnTouchEndEvent);
    }
    if (shotTimer_) {
        shotTimer_->ShootTimerFinishedEvent.RemoveListener(
            this, &DirectionIndicatorArrowUIController::OnShootTimerFinishedEvent);
    }
}

bool DirectionIndicatorArrowUIController::IsAiming() {
    // DragManager sets isActive when a squad is selected and clears it when the aim ends. The turn
    // is tested as well, and a missing manager counts as not aiming.
    return GameTurnManager::instance &&
           GameTurnManager::instance->currentTurn == GameTurnManager::TurnType::Player &&
           DragManager::instance && DragManager::instance->isActive;
}

void DirectionIndicatorArrowUIController::OnTouchStartEvent(InputManager::TouchData data) {
    if (!IsAiming()) return;
    startPos = {data.currentPos.x, data.currentPos.y};
    if (stickBG) stickBG->gameObject().SetActive(true);
    // The image is placed with the finger's screen position, while startPos stays in the units of
    // the touch data so that the drag can be measured against later events.
    if (stickImg && input_) stickImg->SetPosition(input_->fingerScreenPos);
}

void DirectionIndicatorArrowUIController::OnTouchContinueEvent(InputManager::TouchData data) {
    if (!IsAiming() || !stickImg) return;
    const engine::Vector2 current{data.currentPos.x, data.currentPos.y};
    const engine::Vector2 drag = current - startPos;
    // Measured counterclockwise from the right: a drag straight up gives 90 degrees and one to the
    // left 180. With no drag atan2 returns 0, so the arrow points right.
    const float angle = std::atan2(drag.y, drag.x) * engine::Mathf::RAD2DEG;
    stickImg->SetLocalEulerAngles({0.0f, 0.0f, angle});
    const float length = std::min(engine::Magnitude(drag), FULL_DRAG);
    // The width is linear in the drag: 0.3 screen widths gives 0.3 / 1.5 * 65 + 20 = 33 units. The
    // cap on the length keeps it from passing 85, and the height is left as it was.
    stickImg->SetSizeDelta({length / FULL_DRAG * GROWTH + MIN_WIDTH, stickImg->sizeDelta().y});
}

void DirectionIndicatorArrowUIController::OnTouchEndEvent(InputManager::TouchData) {
    // Whatever the aim's own handler did first: a release never leaves the widget up.
    HideWidget();
}

void DirectionIndicatorArrowUIController::OnShootTimerFinishedEvent() {
    HideWidget();
}

void DirectionIndicatorArrowUIController::HideWidget() {
    if (stickBG) stickBG->gameObject().SetActive(false);
}

}  // namespace game
