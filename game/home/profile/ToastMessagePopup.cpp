/*
 * Runs each message as a coroutine that shows, waits and hides.
 */
#include "game/home/profile/ToastMessagePopup.h"

#include "engine/ui/Text.h"

namespace game {

void ToastMessagePopup::ShowMessage(const std::string& text, float duration) {
    if (messageLabel) messageLabel->text = text;
    // Left running, the earlier wait would hide the new message too soon.
    if (routine.IsRunning()) StopCoroutine(routine);
    routine = StartCoroutine(AnimationRoutine(duration));
}

engine::Routine ToastMessagePopup::AnimationRoutine(float duration) {
    Show();
    co_await engine::RealSeconds(duration);
    Hide();
    routine = {};
}

}  // namespace game
