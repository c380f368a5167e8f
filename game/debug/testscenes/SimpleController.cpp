/*
 * Splits steering into a wish and a motion: the touch handlers write only targetInput, and
 * LateUpdate eases smoothInput towards it and moves the body from the eased value.
 */
#include "game/debug/testscenes/SimpleController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/VectorMath.h"
#include "game/framework/utilities/KaltoUtilities.h"

namespace game::KaltoDebugUtils {

namespace {
constexpr float MIN_X = -4.0f, MAX_X = 4.0f;
constexpr float MIN_Z = -2.0f, MAX_Z = 4.0f;
}  // namespace

void SimpleController::Start() {
    input_ = InputManager::instance;
    if (!input_) return;
    input_->TouchContinueEvent.AddListener(this, &SimpleController::OnTouchContinue);
    input_->TouchEndEvent.AddListener(this, &SimpleController::OnTouchEnd);
}

void SimpleController::OnDestroy() {
    if (!input_) return;
    input_->TouchContinueEvent.RemoveListener(this, &SimpleController::OnTouchContinue);
    input_->TouchEndEvent.RemoveListener(this, &SimpleController::OnTouchEnd);
}

// Limits the drag's length, not each axis, so diagonals are no faster. A drag of (0.3, 0.4) is cut
// to (0.06, 0.08) and gives the input (0.6, 0, 0.8), of length 1.
void SimpleController::OnTouchContinue(InputManager::TouchData data) {
    const engine::Vector3 drag =
        engine::ClampMagnitude(data.absoluteDelta, FULL_INPUT_DRAG) / FULL_INPUT_DRAG;
    targetInput = {drag.x, 0.0f, drag.y};
}

void SimpleController::OnTouchEnd(InputManager::TouchData) {
    targetInput = {0.0f, 0.0f, 0.0f};
}

void SimpleController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    smoothInput = KaltoUtilities::Decay(smoothInput, targetInput, INPUT_SMOOTHING, dt);
    const float motion = engine::Magnitude(smoothInput);
    // So short a vector is no sound basis for a facing, so the body keeps its place and rotation.
    if (motion < MIN_MOTION) return;

    engine::Transform& body = transform();
    const engine::Quaternion facing = engine::LookRotation(smoothInput, engine::VECTOR3_UP);
    const engine::Quaternion rotation = engine::Slerp(body.rotation(), facing, dt * rotationSpeed);
    // Steps along the current heading, not along the input, so the mover curves into a new
    // direction. At speed 3 and motion 0.5 it covers 1.5 units per second.
    engine::Vector3 position = body.position() + body.forward() * dt * movementSpeed * motion;
    // Each axis is limited by itself, so a mover pushed at an edge slides along it.
    position.x = std::clamp(position.x, MIN_X, MAX_X);
    position.z = std::clamp(position.z, MIN_Z, MAX_Z);
    body.SetPosition(position);
    body.SetRotation(rotation);
}

}  // namespace game::KaltoDebugUtils
