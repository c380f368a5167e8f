/*
 * Turns the touch manager's continue and end events into stick output. The first continue event of
 * a drag only anchors the cradle, and later ones measure the finger from that anchor and write
 * screenDelta. The end handler clears the output and re-arms firstTouch, while LateUpdate glides
 * the parts back whenever no touch is driving them. Level events and SetActive switch isActive,
 * which gates both touch handlers.
 */
#include "game/framework/input/JoystickManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/utilities/KaltoUtilities.h"

namespace game {

namespace {

constexpr float MIN_CURVE_INPUT = 0.001f;

// Counter-clockwise degrees from screen-up to `direction` (non-zero).
float SignedAngleFromUp(engine::Vector2 direction) {
    // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp. For (1,
    // 0) the cosine is 0, so the angle is 90 degrees and the sign test below makes it -90, a turn
    // to the right.
    const float cosine = engine::Mathf::Clamp(direction.y / engine::Magnitude(direction), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * engine::Mathf::RAD2DEG;
    // The cross product of up and the direction is -x: positive for a turn to the left.
    return -direction.x >= 0.0f ? degrees : -degrees;
}

}  // namespace

float JoystickManager::ScreenWidth() {
    return float(engine::World::Current().platform().ScreenSize().x);
}

void JoystickManager::Awake() {
    MonoSingleton<JoystickManager>::Awake();
    visibility = GetComponent<CanvasVisibilityController>();
    isActive = false;
    firstTouch = true;
    screenDelta = {0.0f, 0.0f};
    const engine::Vector2Int screen = engine::World::Current().platform().ScreenSize();
    // The default (0.5, 0.2) on a 1000 by 2000 screen rests at pixel (500, 400).
    absoluteStickRestPosition = {screenRestPosition.x * float(screen.x),
                                 screenRestPosition.y * float(screen.y)};
    if (cradle) cradle->SetPosition({absoluteStickRestPosition, 0.0f});
    if (directionIndicator) directionIndicator->gameObject().SetActive(false);
}

void JoystickManager::Start() {
    if (GameManager::instance) {
        GameManager::instance->LevelStartedEvent.AddListener(this, &JoystickManager::OnLevelStarted);
        GameManager::instance->LevelEndedEvent.AddListener(this, &JoystickManager::OnLevelEnded);
    }
    if (InputManager::instance) {
        InputManager::instance->TouchContinueEvent.AddListener(this, &JoystickManager::OnTouchContinue);
        InputManager::instance->TouchEndEvent.AddListener(this, &JoystickManager::OnTouchEnd);
    }
}

// A finger already down at this moment anchors the joystick where it is now, because firstTouch
// stays true while events are ignored.
void JoystickManager::OnLevelStarted() {
    isActive = true;
}

void JoystickManager::OnLevelEnded(bool /*success*/) {
    if (!isActive) return;
    // Must run before isActive is cleared: OnTouchEnd ignores calls while inactive and would leave
    // the last output standing.
    OnTouchEnd(InputManager::instance ? InputManager::instance->touchData : InputManager::TouchData{});
    isActive = false;
}

void JoystickManager::SetActive(bool state) {
    if (state == isActive) return;
    if (!state) {
        OnTouchEnd(InputManager::instance ? InputManager::instance->touchData : InputManager::TouchData{});
    }
    isActive = state;
}

// Splits the input into direction and length so that the curve changes only the length. With a
// curve that maps 0.5 to 0.25, (0.3, 0.4) becomes (0.15, 0.2).
engine::Vector2 JoystickManager::ApplyInputCurve(engine::Vector2 input) const {
    const float length = engine::Magnitude(input);
    // Keeps the division below away from zero; the curve is not consulted for such short inputs.
    if (length <= MIN_CURVE_INPUT) return {0.0f, 0.0f};
    const float shaped = inputCurve ? inputCurve(length) : length;
    return input / length * shaped;
}

void JoystickManager::OnTouchContinue(InputManager::TouchData /*touchData*/) {
    if (!isActive || !InputManager::instance) return;
    const InputManager& input = *InputManager::instance;
    const engine::Vector2 finger{input.touchData.currentPos.x, input.touchData.currentPos.y};

    if (firstTouch) {
        firstTouch = false;
        if (stick) stick->SetLocalPosition(engine::VECTOR3_ZERO);
        if (cradle) cradle->SetPosition(input.fingerScreenPos);
        initialFingerPos = finger;
        if (directionIndicator) directionIndicator->gameObject().SetActive(true);
        if (fadeOutAtRelease && visibility) visibility->Show();
        return;
    }

    const engine::Vector2 drag = finger - initialFingerPos;
    const float dragLengthSquared = engine::SqrMagnitude(drag);
    // A zero drag has no direction, and both the normalising and the angle below would divide by
    // zero.
    if (dragLengthSquared == 0.0f) {
        screenDelta = {0.0f, 0.0f};
        return;
    }

    engine::Vector2 travel{0.0f, 0.0f};
    if (stickRange > 0.0f) {
        // Comparing squares spares the root while the finger is in range. With a range of 0.1, a
        // drag of (0.3, 0.4) has length 0.5, so travel becomes (0.06, 0.08) and the curve receives
        // (0.6, 0.8), of length 1.
        travel = dragLengthSquared <= stickRange * stickRange
                     ? drag
                     : drag / std::sqrt(dragLengthSquared) * stickRange;
        screenDelta = ApplyInputCurve(travel / stickRange);
    } else {
        // No range to move in: the stick stays on the cradle and there is no output.
        screenDelta = {0.0f, 0.0f};
    }
    // Both axes scale by the width because finger positions were divided by it. On a 1000 pixel
    // wide screen, anchor (0.5, 0.4) plus travel (0.06, 0.08) lands at (560, 480).
    if (stick) stick->SetPosition({(travel + initialFingerPos) * ScreenWidth(), 0.0f});
    // Uses the unclamped drag, so the marker still turns when stickRange is 0.
    if (directionIndicator)
        directionIndicator->SetRotation(engine::Euler(0.0f, 0.0f, SignedAngleFromUp(drag)));
}

void JoystickManager::OnTouchEnd(InputManager::TouchData /*touchData*/) {
    if (!isActive) return;
    firstTouch = true;
    screenDelta = {0.0f, 0.0f};
    if (directionIndicator) {
        directionIndicator->SetRotation(engine::QUATERNION_IDENTITY);
        directionIndicator->gameObject().SetActive(false);
    }
    if (fadeOutAtRelease && visibility) visibility->Hide();
}

void JoystickManager::LateUpdate() {
    const bool touching =
        InputManager::instance && InputManager::instance->touchState != InputManager::TouchState::None;
    // An inactive joystick glides home even while a finger is down.
    if (touching && isActive) return;
    const float dt = engine::Time::deltaTime();
    if (stick) {
        stick->SetLocalPosition(
            KaltoUtilities::Decay(stick->localPosition(), engine::VECTOR3_ZERO, stickResetSmoothing, dt));
    }
    if (!fadeOutAtRelease && cradle) {
        cradle->SetPosition(KaltoUtilities::Decay(
            cradle->position(), engine::Vector3(absoluteStickRestPosition, 0.0f), stickResetSmoothing, dt));
    }
}

}  // namespace game
