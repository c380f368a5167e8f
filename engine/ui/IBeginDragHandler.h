#pragma once
// Receives the start of a drag, once the finger moved past the drag threshold.

namespace engine {

class PointerEventData;

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
