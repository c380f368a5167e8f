/*
 * Shows one log message and works out for itself whether it is visible. Initialize fills it in and
 * subscribes it to the console's filter event; from then on a filter change makes it ask the
 * console again, until DestroySelf ends the subscription. A repeat only raises the counter.
 */
#include "game/debug/console/LogElementController.h"

#include "engine/core/GameObject.h"
#include "game/debug/console/LogDetailsManager.h"
#include "game/debug/console/LogDisplayManager.h"
#include "game/debug/console/StackCountText.h"

namespace game::KaltoDebugUtils {

namespace {
const engine::Color WARNING_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
}

void LogElementController::Initialize(const std::string& logString, engine::LogType type) {
    logType = type;
    stackCount = 1;
    fullLog = logString;
    if (logText) {
        logText->text = logString;
        logText->color = GetTextColorByTpe(type);
    }
    if (LogDisplayManager::instance)
        LogDisplayManager::instance->LogDisplayToggledEvent.AddListener(this,
                                                                        &LogElementController::OnLogsToggled);
    // The severity may already be filtered out when the entry is made, so it asks at once; logType
    // must be set by now, because the answer depends on it.
    OnLogsToggled();
}

void LogElementController::IncrementStackCount() {
    stackCount += 1;
    // The first repeat writes 2, since Initialize counts the original message as 1.
    if (stackText) stackText->text = StackCountText(stackCount);
}

void LogElementController::OnLogsToggled() {
    const bool visible = !LogDisplayManager::instance || LogDisplayManager::instance->IsTypeVisible(logType);
    gameObject().SetActive(visible);
}

void LogElementController::ShowFullLogButtonClicked() {
    if (LogDetailsManager::instance) LogDetailsManager::instance->ShowDetails(fullLog);
}

engine::Color LogElementController::GetTextColorByTpe(engine::LogType type) const {
    switch (type) {
        case engine::LogType::Error:
            return errorTextColor;
        case engine::LogType::Warning:
            return WARNING_COLOR;
        case engine::LogType::Info:
            return engine::Color::WHITE;
        case engine::LogType::Exception:
            return engine::Color::RED;
    }
    return engine::Color::WHITE;
}

void LogElementController::DestroySelf() {
    // Unsubscribed at once and not together with the delayed destruction, so a filter change
    // during the remaining 0.1 s cannot switch the leaving entry on again.
    if (LogDisplayManager::instance)
        LogDisplayManager::instance->LogDisplayToggledEvent.RemoveListener(
            this, &LogElementController::OnLogsToggled);
    engine::Object::Destroy(gameObject(), REMOVAL_DELAY);
}

}  // namespace game::KaltoDebugUtils
