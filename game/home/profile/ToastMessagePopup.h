#pragma once
// One line of text that tells the player why an action was refused, shown for a number of
// seconds of real time. A new message replaces the text at once and starts the full time again.

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/framework/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace game {

class ToastMessagePopup : public BasePopup<ToastMessagePopup> {
public:
    engine::Ref<engine::Text> messageLabel;
    engine::Coroutine routine;

    void ShowMessage(const std::string& text, float duration);
    engine::Routine AnimationRoutine(float duration);
};

}  // namespace game
