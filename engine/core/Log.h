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

    // Raised on the logging thread with (message, stack trace, type); the trace is "file:line",
    // relative to the source tree. Raised under the log lock, so handlers see one message at a
    // time; add and remove handlers on the main thread.
    static Event<const std::string&, const std::string&, LogType>& MessageReceived();

    // stderr sink on by default ("[Info] text"); an optional file sink appends the same lines.
    static void SetStderrEnabled(bool enabled);
    static void SetFile(const std::string& path);  // empty closes it
};

}  // namespace engine
