#pragma once
// Told when a pointer leaves its object and its children (for touch: on release).

namespace engine {

class PointerEventData;

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
