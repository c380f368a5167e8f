#include "game/tutorial/TutorialHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/NamedLogger.h"

namespace game {

namespace {
const NamedLogger logger("TutorialHelper");
}

std::shared_ptr<TutorialHelper::ButtonWaitArgs> TutorialHelper::ButtonWaitArgs::Watch(
    engine::Ref<engine::Button> button) {
    auto args = std::make_shared<ButtonWaitArgs>(Key{}, std::move(button));
    // The listener owns the record, so it outlives an abandoned routine until the next click.
    args->listener_ = args->button->onClick.AddListener([args] { args->OnTapped(); });
    return args;
}

void TutorialHelper::ButtonWaitArgs::OnTapped() {
    tapped = true;
    // The click runs on a copy of the listener list, so removing this listener here is safe.
    if (button) button->onClick.RemoveListener(listener_);
}

void TutorialHelper::ButtonHandler::DisableButtons(const std::vector<engine::Ref<engine::Button>>& buttons) {
    for (const engine::Ref<engine::Button>& button : buttons) DisableButton(button);
}

void TutorialHelper::ButtonHandler::DisableButton(engine::Ref<engine::Button> button) {
    if (!button) return;
    disabledButtons.push_back(button);
    button->interactable = false;
}

void TutorialHelper::ButtonHandler::EnableButton(engine::Ref<engine::Button> button) {
    if (!button) return;
    auto listed = std::find(disabledButtons.begin(), disabledButtons.end(), button);
    if (listed != disabledButtons.end()) {
        disabledButtons.erase(listed);
    } else {
        engine::Log::Error("Button was not disabled! " + button->gameObject().name);
    }
    button->interactable = true;
}

void TutorialHelper::ButtonHandler::EnableAllButtons() {
    for (const engine::Ref<engine::Button>& button : disabledButtons) {
        if (button) button->interactable = true;
    }
    disabledButtons.clear();
}

engine::Routine TutorialHelper::WaitForButtonPress(engine::Ref<engine::Button> button) {
    if (!button) {
        logger.LogWarning("WaitForButtonPress: the button is absent; the wait ends at once");
        co_return;
    }
    std::shared_ptr<ButtonWaitArgs> args = ButtonWaitArgs::Watch(button);
    // `args` lives in this routine's frame for as long as the wait does.
    co_await engine::Until([&args] { return args->tapped || !args->button; });
    if (!args->tapped) logger.LogWarning("WaitForButtonPress: the button was destroyed; the wait ends");
}

}  // namespace game
