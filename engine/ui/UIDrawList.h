#pragma once
// What the renderer draws for the user interface, gathered fresh each time it is asked for:
// canvases back to front, each with its graphics in draw order (sibling order), their corners,
// final colours and clipping. Pointers are valid for the frame they were gathered in.

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Camera;
class Graphic;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    // Bottom-left, top-left, top-right, bottom-right in world space; screen pixels for overlay
    // canvases.
    std::array<Vector3, 4> corners{};
    // The graphic's colour times its selectable tint, alpha including every canvas group above.
    Color color;
    // Takes pointer hits: the graphic is a raycast target and no group above blocks that.
    bool raycastable = true;
    // Clipped to `clipRect` (screen pixels) by RectMask2D components above.
    bool clipped = false;
    Rect clipRect;
};

struct UICanvasBatch {
    Canvas* canvas = nullptr;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The camera of a world-space canvas (nullptr for overlays, or when there is no camera).
    Camera* camera = nullptr;
    // Position in the back-to-front order of all batches.
    int order = 0;
    std::vector<UIDrawItem> items;
};

}  // namespace engine
