/*
 * Each LateUpdate blends the opacity toward the target last set by Show, Hide or Toggle, then
 * copies it to the canvas group.
 */
#include "game/framework/ui/CanvasVisibilityController.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float SNAP_DISTANCE = 0.01f;
constexpr float INPUT_THRESHOLD = 0.99f;
}  // namespace

void CanvasVisibilityController::Awake() {
    canvas = gameObject().GetComponentInChildren<engine::CanvasGroup>(true);
    const float snapped = startHidden ? 0.0f : 1.0f;
    alpha.currentValue = snapped;
    alpha.targetValue = snapped;
    Apply();
}

void CanvasVisibilityController::LateUpdate() {
    alpha.Blend(1.0f);
    // The exponential step keeps shrinking near its target, so the last stretch is jumped: on the
    // way in, 0.992 becomes exactly 1.
    if (std::abs(alpha.currentValue - alpha.targetValue) < SNAP_DISTANCE)
        alpha.currentValue = alpha.targetValue;
    Apply();
}

void CanvasVisibilityController::Apply() {
    if (!canvas) return;
    canvas->alpha = alpha.currentValue;
    canvas->blocksRaycasts = alpha.currentValue > INPUT_THRESHOLD;
}

}  // namespace game
