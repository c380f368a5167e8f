#pragma once
// The state of one pointer (one finger), passed to every pointer handler. Positions are screen
// pixels, origin bottom-left, y up.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    Vector2 position{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};  // since the previous frame
    Vector2 pressPosition{0.0f, 0.0f};
    InputButton button = InputButton::Left;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;     // the object the pointer is over (touch: while pressed)
    Ref<GameObject> pointerPress;     // the object that took the press, until the release or a drag
    Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;      // the object that takes the drag, if any
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    // A handler may clear this in OnInitializePotentialDrag to start dragging at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled seconds of the last click

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
