#pragma once
// A control that raises onClick when pressed and released over it while interactable.
// Listeners may add or remove listeners (themselves included) during a click: the click goes
// to the listeners present when it started.

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
