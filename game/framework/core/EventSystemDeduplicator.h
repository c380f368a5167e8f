#pragma once
// Removes its object, with the pointer-input dispatcher on it, when another dispatcher is active.

#include "engine/ui/EventSystem.h"
#include "game/framework/core/EventSystemDeduplicatorFor.h"

namespace game {

using EventSystemDeduplicator = EventSystemDeduplicatorFor<engine::EventSystem>;

}  // namespace game
