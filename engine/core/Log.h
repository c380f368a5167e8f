#pragma once
// The engine log: thread-safe, one line per message, with a message event and pluggable sinks.

#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

const char* LogTypeName(LogType type);  // "Info", "Warning", "Error", "Exception"

class Log {
public:
    static void Info(std::string_view text, std::source_location where = std::source_location::current());
    static void Warning(std::string_view text, std::source_location where = std::source_location::current());
    static void Error(std::string_view text, std::source_location where = std::source_location::current());
    static void Exception(std::string_view text,
                          std::source_location where = std::source_location::current());
    static void Write(LogType type, std::string_view text, std::source_location where);
    // An error logged once a run: the same text again is not repeated (a file that keeps failing
    // the same way says so once).
    static void ErrorOnce(std::string_view text,
                          std::source_location where = std::source_location::current());

    using MessageEvent = Event<const std::string&, const std::string&, LogType>;

    // Raised on the logging thread with (message, stack trace, type); the trace is "file:line",
    // relative to the source tree. Raised under the log lock, so handlers see one message at a
    // time; add and remove handlers on the main thread, or through ChangeListeners.
    static MessageEvent& MessageReceived();
    // Runs `change` on MessageReceived under the log lock: handlers may then be added or removed
    // while other threads log, and once it returns no thread is still inside a removed handler.
    static void ChangeListeners(const std::function<void(MessageEvent&)>& change);

    // stderr sink on by default ("[Info] text"); an optional file sink appends the same lines.
    static void SetStderrEnabled(bool enabled);
    static void SetFile(const std::string& path);  // empty closes it
};

}  // namespace engine
