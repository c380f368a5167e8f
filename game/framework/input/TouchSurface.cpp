/*
 * Passes each press on this element to the input manager, and drops it when none exists.
 */
#include "game/framework/input/TouchSurface.h"

#include "game/framework/input/InputManager.h"

namespace game {

void TouchSurface::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (InputManager::instance) InputManager::instance->OnPointerDown();
}

}  // namespace game
