/*
 * Draws the drag as a line whose point count also tells whether it is shown: none between touches,
 * two during one. Touch start and continue both pass through UpdateLine, which projects the press
 * and finger positions onto the plane and writes them as the ends. Both ends are worked out anew
 * each time, so the line keeps to the press point on the screen even if the camera moves during
 * the drag.
 */
#include "game/battle/aiming/DragIndicatorUIController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

namespace {

// With a smaller z part the ray runs practically along the plane, and dividing by it would give a
// huge or infinite distance.
constexpr float PARALLEL_TO_PLANE = 1e-6f;

}  // namespace

void DragIndicatorUIController::Start() {
    lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (lineRenderer) lineRenderer->SetPositionCount(0);
    input_ = InputManager::instance;
    if (!input_) return;
    input_->TouchStartEvent.AddListener(this, &DragIndicatorUIController::OnTouchStart);
    input_->TouchContinueEvent.AddListener(this, &DragIndicatorUIController::OnTouchContinue);
    input_->TouchEndEvent.AddListener(this, &DragIndicatorUIController::OnTouchEnd);
}

void DragIndicatorUIController::OnDestroy() {
    if (!input_) return;
    input_->TouchStartEvent.RemoveListener(this, &DragIndicatorUIController::OnTouchStart);
    input_->TouchContinueEvent.RemoveListener(this, &DragIndicatorUIController::OnTouchContinue);
    input_->TouchEndEvent.RemoveListener(this, &DragIndicatorUIController::OnTouchEnd);
}

void DragIndicatorUIController::OnTouchStart(InputManager::TouchData data) {
    if (lineRenderer) lineRenderer->SetPositionCount(2);
    UpdateLine(data);
}

void DragIndicatorUIController::OnTouchContinue(InputManager::TouchData data) {
    UpdateLine(data);
}

void DragIndicatorUIController::OnTouchEnd(InputManager::TouchData) {
    if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void DragIndicatorUIController::UpdateLine(InputManager::TouchData data) {
    // Writing index 1 needs two points, so a continue event that no touch start preceded draws
    // nothing.
    if (!lineRenderer || lineRenderer->positionCount() < 2) return;
    const engine::Vector3 a = ScreenToWorld(data.initialPos);
    engine::Vector3 b = ScreenToWorld(data.currentPos);
    // Shortens the line but keeps its direction: with a at the origin, b at (3, 4) and a limit of
    // 2, the end becomes (1.2, 1.6).
    if (engine::Distance(a, b) > maxDistance) b = a + engine::Normalized(b - a) * maxDistance;
    lineRenderer->SetPosition(0, {a.x, a.y, 0.0f});
    lineRenderer->SetPosition(1, b);
}

engine::Vector3 DragIndicatorUIController::ScreenToWorld(engine::Vector3 normalizedScreenPos) {
    engine::Camera* camera = CameraManager::GetMainCamera();
    if (!camera) return {0, 0, 0};
    const float width = float(engine::World::Current().platform().ScreenSize().x);
    // Both axes are scaled by the width because touch positions are in screen widths: on a 1080 by
    // 1920 screen (0.5, 0.5) is pixel (540, 540), not the middle.
    const engine::Vector3 pixels{normalizedScreenPos.x * width, normalizedScreenPos.y * width, 0.0f};
    // The camera's own point at depth 0 is the same for every touch; the plane under the finger
    // is where the drag reads.
    const engine::Ray ray = camera->ScreenPointToRay(pixels);
    engine::Vector3 point = camera->ScreenToWorldPoint(pixels);
    if (std::fabs(ray.direction.z) > PARALLEL_TO_PLANE) {
        // Solves origin.z + distance * direction.z = 0: from z = -10 with a z part of 0.5 the
        // plane is 20 away. A result of zero or less means the plane is not ahead of the camera,
        // and the camera's own point stays in use.
        const float distance = -ray.origin.z / ray.direction.z;
        if (distance > 0.0f) point = ray.GetPoint(distance);
    }
    // Removes rounding left by the ray and flattens the fallback point, so both ends lie exactly
    // in the plane.
    point.z = 0.0f;
    return point;
}

}  // namespace game
