#pragma once
// Press feedback for the home scene's buttons: the shrink while held, a light haptic pulse and
// the tap sound on release.

#include "engine/ui/Button.h"
#include "game/framework/audio/HapticManager.h"

namespace game {
class ButtonInteraction;
}

namespace content {

game::ButtonInteraction& AddPressFeedback(
    engine::Button& button, game::HapticManager::Haptic haptic = game::HapticManager::Haptic::Low);

}  // namespace content
