#pragma once
// The log console of the debug overlay: a scrolling list of the messages written to the engine
// log, coloured by severity, with identical messages merged into one entry and a repeat counter,
// one filter per severity (LogToggleController) and a clear button.
//
// Capture and display are split. The capture handler only queues the message under a short
// lock, on whichever thread logged. Every frame, before other components' updates, the drain
// swaps the queue out under the lock and builds the entries outside it; lines logged while
// printing are printed in further passes of the same frame, up to MAX_DRAIN_PASSES, and the
// rest waits for the next frame. So a capture never waits for the user interface, and printing
// that logs neither deadlocks nor keeps the frame from ending.
//
// Lives in the debug overlay for the whole run of a development build; in any other build it
// switches its object off at creation and never listens to the log.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/MonoSingleton.h"

namespace game::KaltoDebugUtils {

class LogElementController;
class LogToggleController;

class LogDisplayManager : public MonoSingleton<LogDisplayManager> {
public:
    static constexpr int EXECUTION_ORDER = -9999;
    static constexpr int MAX_DRAIN_PASSES = 4;

    struct LogEntry {
        std::string logString;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Info;
    };

    // Raised when any filter changes; every entry listens.
    engine::Event<> LogDisplayToggledEvent;
    // Raised after the clear button emptied the list; every filter listens.
    engine::Event<> ClearButtonClickedEvent;

    int maxElementCount = 100;
    engine::Prefab logElementTemplate;  // its root carries a LogElementController
    engine::Ref<engine::RectTransform> elementsParentRect;
    engine::Ref<engine::Button> clearButton;
    std::vector<engine::Ref<LogElementController>> logStringElements;  // oldest first
    std::vector<engine::Ref<LogToggleController>> logToggles;          // in hierarchy order

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void Awake() override;
    void Start() override;
    // The drain.
    void Update() override;
    void OnDestroy() override;

    // The capture handler; any thread.
    void OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                              engine::LogType type);
    void PrintEntry(const LogEntry& entry);
    bool CheckAndIcrementExistingLog(const std::string& logText);
    // The first filter of that severity decides; a severity without a filter is always shown.
    bool IsTypeVisible(engine::LogType logType) const;
    void OnTapClear();

    // The full text an entry shows and merges by: severity line, separator, stack trace.
    static std::string FullText(const LogEntry& entry);
    // Messages captured and not yet printed.
    size_t QueuedCount();

private:
    std::deque<LogEntry> entryQueue_;
    std::mutex lockingObject_;
    bool listening_ = false;
};

}  // namespace game::KaltoDebugUtils
