/*
 * Puts the feedback component on the button's own object and returns it, so a caller can still
 * change the haptic or the sound.
 */
#include "content/prefabs/HomeButtons.h"

#include "content/AudioTags.h"
#include "engine/core/GameObject.h"
#include "game/home/menu/ButtonInteraction.h"

namespace content {

game::ButtonInteraction& AddPressFeedback(engine::Button& button, game::HapticManager::Haptic haptic) {
    auto& feedback = button.gameObject().AddComponent<game::ButtonInteraction>();
    feedback.hapticType = haptic;
    feedback.soundTag = ShippedSoundTag("ButtonTap");
    return feedback;
}

}  // namespace content
