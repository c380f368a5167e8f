#pragma once
// Receives a press and release over the same object, with no drag in between.

namespace engine {

class PointerEventData;

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
