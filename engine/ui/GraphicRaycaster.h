#pragma once
// Finds the graphics of its canvas under a screen point. Place it on a canvas object; it covers
// that canvas and the canvases nested in it that have no raycaster of their own. Only graphics
// that are raycast targets, drawn, not cut off by a canvas group that stops blocking, and inside
// any RectMask2D above them are hit, by their rectangle.

#include <climits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;

    // Results of raycasters compete by this first (higher on top). Overlay canvases use their
    // sorting order; world-space canvases rank below every overlay unless a subclass says else.
    virtual int SortOrderPriority() const;

    // Appends the hits in `batch` (which must belong to this raycaster), topmost first.
    void Raycast(const UICanvasBatch& batch, Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    // The raycaster that serves a batch: the nearest enabled one on the batch's canvas or on a
    // canvas above it; nullptr when there is none.
    static GraphicRaycaster* For(const Canvas& canvas);
};

}  // namespace engine
