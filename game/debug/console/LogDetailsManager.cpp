/*
 * Fills and shows the details view and wires its two buttons; the copy takes its text from the
 * label, so it is the entry shown last.
 */
#include "game/debug/console/LogDetailsManager.h"

#include "engine/io/Clipboard.h"

namespace game::KaltoDebugUtils {

void LogDetailsManager::Awake() {
    MonoSingleton::Awake();
    if (copyButton) copyButton->onClick.AddListener(this, &LogDetailsManager::OnTapCopy);
    if (exitButton) exitButton->onClick.AddListener(this, &LogDetailsManager::OnTapExit);
}

void LogDetailsManager::ShowDetails(const std::string& log) {
    if (canvasVisibility) canvasVisibility->Show();
    // Replaces the former text, which stays in the label while the view is hidden.
    if (logText) logText->text = log;
}

void LogDetailsManager::OnTapCopy() {
    if (logText) engine::Clipboard::Set(logText->text);
}

void LogDetailsManager::OnTapExit() {
    if (canvasVisibility) canvasVisibility->Hide();
}

}  // namespace game::KaltoDebugUtils
