/*
 * Tests a screen point against the items of a canvas batch and appends a RaycastResult for each
 * hit. For picks the raycaster that serves a canvas, Raycast collects the hits with their sorting
 * keys, and IsAbove orders hits, including those from different canvases, by these keys.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Overlay corners are screen pixels: a point outside their bounds cannot hit.
bool CornersMayContain(const UIDrawItem& item, Vector2 point) {
    // The bounds of a rotated rectangle are larger than the rectangle, so a point that passes here
    // still needs the exact test in Raycast.
    float xMin = item.corners[0].x, xMax = xMin, yMin = item.corners[0].y, yMax = yMin;
    for (const Vector3& corner : item.corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

int GraphicRaycaster::SortOrderPriority() const {
    const Canvas* own = canvas();
    if (own && own->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
        return own->effectiveSortingOrder();
    return INT_MIN;
}

GraphicRaycaster* GraphicRaycaster::For(const Canvas& canvas) {
    for (const GameObject* node = &canvas.gameObject(); node; node = node->ParentObject()) {
        // Raycasters on objects without a canvas are passed over. A canvas whose raycaster is
        // disabled leaves the search to the next canvas above.
        if (!node->GetComponent<Canvas>()) continue;
        for (const auto& component : node->Components()) {
            auto* raycaster = ComponentCast<GraphicRaycaster>(component.get());
            if (raycaster && raycaster->isActiveAndEnabled()) return raycaster;
        }
    }
    return nullptr;
}

void GraphicRaycaster::Raycast(const UICanvasBatch& batch, Vector2 screenPoint,
                               std::vector<RaycastResult>& results) const {
    const bool worldSpace = batch.renderMode == RenderMode::WorldSpace;
    // Without a camera a screen point cannot be mapped into the scene.
    if (worldSpace && !batch.camera) return;
    // SortOrderPriority is asked only for world-space batches; overlay hits take the batch's
    // order.
    const int priority = worldSpace ? SortOrderPriority() : batch.sortingOrder;
    // Later items have the greater depth, so walking backwards appends the topmost first.
    for (int i = int(batch.items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = batch.items[size_t(i)];
        if (!item.raycastable) continue;
        const RectTransform* rt = item.graphic->rectTransform();
        if (!rt) continue;
        if (item.clipped && !item.clipRect.Contains(screenPoint)) continue;
        if (!worldSpace && !CornersMayContain(item, screenPoint)) continue;
        Vector3 world;
        float distance = 0.0f;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screenPoint, batch.camera, world,
                                                                      &distance)) {
            continue;
        }
        // The exact test, made in the element's local space so that its rotation and scale are
        // taken into account.
        if (!rt->rect().Contains(Vector2(rt->InverseTransformPoint(world)))) continue;
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(item.graphic->gameObject());
        // The result holds a non-const reference, though this method is const.
        hit.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this));
        hit.distance = distance;
        hit.sortPriority = priority;
        hit.sortingOrder = batch.sortingOrder;
        hit.worldSpace = worldSpace;
        hit.canvasOrder = batch.order;
        hit.depth = i;
        hit.worldPosition = world;
        hit.screenPosition = screenPoint;
        results.push_back(std::move(hit));
    }
}

bool RaycastResult::IsAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortPriority != b.sortPriority) return a.sortPriority > b.sortPriority;
    // Decides when an overlay's order equals the world-space priority, for example when both are
    // INT_MIN: the overlay wins.
    if (a.worldSpace != b.worldSpace) return !a.worldSpace;
    if (a.canvasOrder == b.canvasOrder) return a.depth > b.depth;
    if (a.worldSpace && a.distance != b.distance) return a.distance < b.distance;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Last tie-break between canvases: the one with the higher order in the batches is on top.
    return a.canvasOrder > b.canvasOrder;
}

}  // namespace engine
