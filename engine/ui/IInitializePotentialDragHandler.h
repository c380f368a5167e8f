#pragma once
// Told on a press that may become a drag; may turn off the drag threshold.

namespace engine {

class PointerEventData;

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
