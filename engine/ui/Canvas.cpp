/*
 * Ties a canvas to the RectTransform on its object and finds which canvas above it decides scale,
 * camera and sorting. Awake makes the canvas its rect's driver and OnDestroy withdraws it, while
 * enabling and disabling add it to and remove it from the UISystem. The lookups climb through
 * ParentCanvas and share its cached result. For a root overlay canvas, ApplyRootLayout fits the
 * rect to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
    if (RectTransform* rt = rectTransform()) {
        rt->drivingCanvas_ = Ref<Canvas>(this);
        RectTransform::MarkDriversChanged();
    } else {
        Log::Error("Canvas '" + GetName() +
                   "' needs a RectTransform; create its object with CreateWith<RectTransform>");
    }
}

void Canvas::OnEnable() {
    World::Current().GetSystem<UISystem>().Add(*this);
    ApplyRootLayout();
}

void Canvas::OnDisable() {
    World::Current().GetSystem<UISystem>().Remove(*this);
}

void Canvas::OnDestroy() {
    // Another canvas may have become the driver since Awake; its claim is left alone.
    if (RectTransform* rt = rectTransform(); rt && rt->drivingCanvas_ == this) {
        rt->drivingCanvas_.Reset();
        RectTransform::MarkDriversChanged();
    }
}

const Canvas* Canvas::ParentCanvas() const {
    // The cached parent, null included, holds until the structure clock moves. The search starts
    // at the parent object, so a canvas never finds itself.
    if (parentCanvasStructure_ != GameObject::StructureClock()) {
        const GameObject* parent = gameObject().ParentObject();
        parentCanvas_ = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        parentCanvasStructure_ = GameObject::StructureClock();
    }
    return parentCanvas_;
}

RectTransform* Canvas::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = root->ParentCanvas()) root = above;
    return const_cast<Canvas*>(root);
}

// Climbs to the nearest canvas with overrideSorting, itself included, or else to the root.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        const Canvas* above = canvas->ParentCanvas();
        if (!above) break;
        canvas = above;
    }
    return canvas;
}

float Canvas::effectiveScaleFactor() const {
    const Canvas* root = rootCanvas();
    if (const auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        const Vector2Int screen = World::Current().platform().ScreenSize();
        return scaler->ComputeScaleFactor(Vector2(screen));
    }
    const float factor = root->scaleFactor;
    // The comparisons also fail for NaN, so an unusable factor falls back to 1 and callers can
    // divide by it.
    return factor > 0.0f && factor < 1e6f ? factor : 1.0f;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // The root's camera counts, even when a nested canvas has its own set.
    if (Camera* camera = root->worldCamera.Get()) return camera;
    return Camera::main();
}

bool Canvas::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    for (const Canvas* above = ParentCanvas(); above; above = above->ParentCanvas()) {
        // A disabled canvas hides those nested in it, though they stay enabled themselves.
        if (!above->enabled()) return false;
    }
    return true;
}

void Canvas::ApplyRootLayout() {
    // The flag turns away calls that arrive while the writes below are under way.
    if (applyingRootLayout_ || !IsAlive() || !World::HasCurrent()) return;
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;

    const Vector2 screen = Vector2(World::Current().platform().ScreenSize());
    const float scale = effectiveScaleFactor();
    // At 1920x1080 and scale 2 the size is 960x540, which the local scale brings back to the full
    // screen; the centre stays in unscaled pixels, (960, 540).
    const Vector2 size = screen / scale;
    const Vector2 centre = screen * 0.5f;
    const Vector3 wantedScale(scale, scale, scale);
    // Skips the layout when nothing differs; a changed parent forces it even if the values match.
    if (rt->sizeDelta_ == size && rt->anchoredPosition_ == centre && rt->pivot_ == Vector2(0.5f) &&
        rt->anchorMin_ == rt->anchorMax_ && rt->localScale() == wantedScale &&
        rt->localRotation() == QUATERNION_IDENTITY && rt->basis_.parent == rt->parent()) {
        return;
    }
    applyingRootLayout_ = true;
    if (rt->localScale() != wantedScale) rt->SetLocalScale(wantedScale);
    if (rt->localRotation() != QUATERNION_IDENTITY) rt->SetLocalRotation(QUATERNION_IDENTITY);
    rt->anchorMin_ = Vector2(0.5f);
    rt->anchorMax_ = Vector2(0.5f);
    rt->pivot_ = Vector2(0.5f);
    rt->anchoredPosition_ = centre;
    rt->sizeDelta_ = size;
    rt->ApplyLayout();
    applyingRootLayout_ = false;
}

}  // namespace engine
