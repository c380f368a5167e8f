/*
 * Counts messages on the logging threads but writes the label elsewhere. OnLogReceived touches
 * only the atomics, and Update turns the raised flag into one label refresh per frame, however
 * many messages came in.
 */
#include "game/debug/console/LogToggleController.h"

#include "engine/core/GameObject.h"
#include "game/debug/console/LogDisplayManager.h"
#include "game/debug/console/StackCountText.h"

namespace game::KaltoDebugUtils {

void LogToggleController::Awake() {
    stackCount.store(0);
    // Kept before UpdateStackText first overwrites the label; read later, the prefix would already
    // contain a count.
    prefix = stackTxt ? stackTxt->text : std::string();
    toggle = gameObject().GetComponentInChildren<engine::Toggle>();
}

void LogToggleController::Start() {
    if (LogDisplayManager::instance)
        LogDisplayManager::instance->ClearButtonClickedEvent.AddListener(
            this, &LogToggleController::OnClearButtonClicked);
    engine::Log::ChangeListeners([this](engine::Log::MessageEvent& received) {
        received.AddListener(this, &LogToggleController::OnLogReceived);
    });
    listening_ = true;
    UpdateStackText();
}

void LogToggleController::Update() {
    // The flag is cleared before the count is read, so a message arriving in between raises it
    // again and is shown on the next update.
    if (needsUpdate.exchange(false)) UpdateStackText();
}

void LogToggleController::OnDestroy() {
    if (!listening_) return;
    engine::Log::ChangeListeners([this](engine::Log::MessageEvent& received) {
        received.RemoveListener(this, &LogToggleController::OnLogReceived);
    });
    listening_ = false;
}

void LogToggleController::OnLogReceived(const std::string&, const std::string&, engine::LogType type) {
    if (type != buttonLogType) return;
    // Count first, flag second: the other way round, Update could take the flag, read the old
    // count and leave the label stale until the next message.
    stackCount.fetch_add(1);
    needsUpdate.store(true);
}

void LogToggleController::UpdateStackText() {
    if (stackTxt) stackTxt->text = prefix + StackCountText(stackCount.load());
}

void LogToggleController::OnClearButtonClicked() {
    countAtLastClear = stackCount.exchange(0);
    UpdateStackText();
}

}  // namespace game::KaltoDebugUtils
