/*
 * Carries log messages from the capture handler to on-screen entries. Awake gathers the filters
 * and registers the handler, which fills entryQueue_; Update empties that queue through
 * PrintEntry, which either bumps the counter of an entry with the same full text or instantiates a
 * new one. The mutex guards entryQueue_ alone, so logStringElements and logToggles must stay off
 * the capture path. The listening_ flag pairs the registration in Awake with its removal in
 * OnDestroy.
 */
#include "game/debug/console/LogDisplayManager.h"

#include <utility>

#include "game/debug/DevelopmentBuild.h"
#include "game/debug/console/LogElementController.h"
#include "game/debug/console/LogToggleController.h"

namespace game::KaltoDebugUtils {

namespace {

// The console names severities as the game's platform does: an information line is a "Log".
// The engine's own sinks keep the engine's names.
const char* SeverityName(engine::LogType type) {
    return type == engine::LogType::Info ? "Log" : engine::LogTypeName(type);
}

}  // namespace

void LogDisplayManager::Awake() {
    MonoSingleton::Awake();
    logStringElements.clear();
    logToggles.clear();
    for (LogToggleController* toggle : gameObject().GetComponentsInChildren<LogToggleController>())
        logToggles.emplace_back(toggle);
    // Returning here leaves listening_ false, so OnDestroy does not try to remove a listener that
    // was never added.
    if (!IsDevelopmentBuild() || IsStray()) {
        gameObject().SetActive(false);
        return;
    }
    engine::Log::ChangeListeners([this](engine::Log::MessageEvent& received) {
        received.AddListener(this, &LogDisplayManager::OnLogMessageReceived);
    });
    listening_ = true;
    if (clearButton) clearButton->onClick.AddListener(this, &LogDisplayManager::OnTapClear);
}

void LogDisplayManager::Start() {
    for (const engine::Ref<LogToggleController>& filter : logToggles) {
        if (!filter || !filter->toggle) continue;
        filter->toggle->onValueChanged.AddListener([this](bool) { LogDisplayToggledEvent.Raise(); }, this);
    }
}

void LogDisplayManager::OnDestroy() {
    if (!listening_) return;
    engine::Log::ChangeListeners([this](engine::Log::MessageEvent& received) {
        received.RemoveListener(this, &LogDisplayManager::OnLogMessageReceived);
    });
    listening_ = false;
}

void LogDisplayManager::OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                                             engine::LogType type) {
    std::lock_guard lock(lockingObject_);
    entryQueue_.push_back(LogEntry{logString, stackTrace, type});
}

void LogDisplayManager::Update() {
    std::deque<LogEntry> batch;
    for (int pass = 0; pass < MAX_DRAIN_PASSES; ++pass) {
        {
            std::lock_guard lock(lockingObject_);
            // The batch is empty at every swap, so the queue is left empty and the lock is held
            // only for the exchange, however many messages wait.
            batch.swap(entryQueue_);
        }
        if (batch.empty()) return;
        for (const LogEntry& entry : batch) PrintEntry(entry);
        batch.clear();
    }
}

// Messages that Update has already swapped into its batch are not counted.
size_t LogDisplayManager::QueuedCount() {
    std::lock_guard lock(lockingObject_);
    return entryQueue_.size();
}

std::string LogDisplayManager::FullText(const LogEntry& entry) {
    std::string text;
    // The fixed parts take 14 characters plus the severity name: 17 for "Log", so 24 leaves room
    // for names of up to 10.
    text.reserve(entry.logString.size() + entry.stackTrace.size() + 24);
    text.append("[").append(SeverityName(entry.type)).append("] ").append(entry.logString).append("\n");
    text.append("---------\n").append(entry.stackTrace);
    return text;
}

void LogDisplayManager::PrintEntry(const LogEntry& entry) {
    const std::string fullText = FullText(entry);
    // A repeat ends here, so it neither moves its entry, drops the oldest one nor resets the
    // scroll position.
    if (CheckAndIcrementExistingLog(fullText)) return;
    if (!logElementTemplate) return;

    auto& element = engine::Instantiate<LogElementController>(logElementTemplate, elementsParentRect.Get());
    logStringElements.emplace_back(element);
    element.Initialize(fullText, entry.type);

    // With a limit of 100, the 101st entry pushes out the first. If that message is logged again,
    // it gets a new entry.
    if (int(logStringElements.size()) > maxElementCount) {
        // The reference is copied out first because erase destroys the list's own.
        engine::Ref<LogElementController> oldest = logStringElements.front();
        logStringElements.erase(logStringElements.begin());
        if (oldest) oldest->DestroySelf();
    }
    if (elementsParentRect) {
        engine::Vector2 position = elementsParentRect->anchoredPosition();
        position.y = 0.0f;
        elementsParentRect->SetAnchoredPosition(position);
    }
}

// Severity and stack trace are part of the compared text, so the same message logged from two
// places can give two entries.
bool LogDisplayManager::CheckAndIcrementExistingLog(const std::string& logText) {
    for (const engine::Ref<LogElementController>& element : logStringElements) {
        if (element && element->fullLog == logText) {
            element->IncrementStackCount();
            return true;
        }
    }
    return false;
}

bool LogDisplayManager::IsTypeVisible(engine::LogType logType) const {
    for (const engine::Ref<LogToggleController>& filter : logToggles) {
        if (filter && filter->buttonLogType == logType) return !filter->toggle || filter->toggle->isOn();
    }
    return true;
}

void LogDisplayManager::OnTapClear() {
    for (const engine::Ref<LogElementController>& element : logStringElements) {
        if (element) element->DestroySelf();
    }
    // Only printed entries go; messages still in entryQueue_ appear at the next drain.
    logStringElements.clear();
    ClearButtonClickedEvent.Raise();
}

}  // namespace game::KaltoDebugUtils
