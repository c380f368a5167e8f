#pragma once
// The full-screen element under the game's controls where a touch may begin. Releases are not
// forwarded: the input manager ends the touch when its own finger lifts, so lifting a second,
// ignored finger changes nothing.

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"

namespace game {

class TouchSurface : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace game
