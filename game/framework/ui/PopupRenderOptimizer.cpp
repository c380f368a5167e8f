/*
 * Watches the canvas group's opacity every frame and switches the canvas off or on as it crosses
 * the threshold.
 */
#include "game/framework/ui/PopupRenderOptimizer.h"

#include "engine/core/GameObject.h"

namespace game {

void PopupRenderOptimizer::Awake() {
    canvas = gameObject().GetComponent<engine::Canvas>();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void PopupRenderOptimizer::Update() {
    if (!canvas || !canvasGroup) return;
    const float opacity = canvasGroup->alpha;
    // The culled flag limits SetEnabled to actual crossings; at exactly the threshold neither
    // branch runs and the state holds.
    if (!culled && opacity < CULL_THRESHOLD) {
        culled = true;
        canvas->SetEnabled(false);
    } else if (culled && opacity > CULL_THRESHOLD) {
        culled = false;
        canvas->SetEnabled(true);
    }
}

}  // namespace game
