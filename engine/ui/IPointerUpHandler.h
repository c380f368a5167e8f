#pragma once
// Receives the release of a press it received (even when the finger moved off).

namespace engine {

class PointerEventData;

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
