#pragma once
// One user-interface element under a screen point.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    // Along the camera ray for world-space canvases; 0 for overlays.
    float distance = 0.0f;
    // The raycaster's priority (overlays: their canvas's sorting order); higher is on top.
    int sortPriority = 0;
    int sortingOrder = 0;
    bool worldSpace = false;
    // The canvas batch's place in the draw order, and the graphic's place in its batch.
    int canvasOrder = 0;
    int depth = 0;
    Vector3 worldPosition{0.0f, 0.0f, 0.0f};
    Vector2 screenPosition{0.0f, 0.0f};

    bool isValid() const { return bool(gameObject); }
    // Orders results topmost first.
    static bool IsAbove(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine
