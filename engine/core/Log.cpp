#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <string>

namespace engine {

namespace {

// One lock for sinks and the event. Recursive, so a MessageReceived handler that logs again
// goes through instead of deadlocking.
std::recursive_mutex& LogMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

struct LogState {
    bool stderrEnabled = true;
    std::FILE* file = nullptr;
    int raiseDepth = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

// The texts ErrorOnce has logged; guarded by the log lock.
std::set<std::string, std::less<>>& LoggedOnce() {
    static std::set<std::string, std::less<>> texts;
    return texts;
}

// A handler that logs on every message would recurse without end; past this depth the nested
// messages still reach the sinks but no longer raise the event.
constexpr int MAX_RAISE_DEPTH = 8;

// Call sites read better relative to the source tree.
std::string TraceOf(const std::source_location& where) {
    std::string_view file = where.file_name();
#ifdef VOLLEY_SOURCE_DIR
    constexpr std::string_view ROOT = VOLLEY_SOURCE_DIR "/";
    if (file.starts_with(ROOT)) file.remove_prefix(ROOT.size());
#endif
    return std::string(file) + ":" + std::to_string(where.line());
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Info";
}

void Log::Info(std::string_view text, std::source_location where) {
    Write(LogType::Info, text, where);
}
void Log::Warning(std::string_view text, std::source_location where) {
    Write(LogType::Warning, text, where);
}
void Log::Error(std::string_view text, std::source_location where) {
    Write(LogType::Error, text, where);
}
void Log::Exception(std::string_view text, std::source_location where) {
    Write(LogType::Exception, text, where);
}

void Log::ErrorOnce(std::string_view text, std::source_location where) {
    {
        std::lock_guard lock(LogMutex());
        if (!LoggedOnce().emplace(text).second) return;
    }
    Write(LogType::Error, text, where);
}

void Log::Write(LogType type, std::string_view text, std::source_location where) {
    std::string line;
    line.reserve(text.size() + 16);
    line += '[';
    line += LogTypeName(type);
    line += "] ";
    line += text;
    line += '\n';

    std::lock_guard lock(LogMutex());
    LogState& state = State();
    // One fwrite per line keeps lines whole when other code writes to stderr too.
    if (state.stderrEnabled) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
    if (state.file != nullptr) {
        std::fwrite(line.data(), 1, line.size(), state.file);
        std::fflush(state.file);
    }

    auto& event = MessageReceived();
    if (event.IsEmpty() || state.raiseDepth >= MAX_RAISE_DEPTH) return;
    const std::string message(text);
    const std::string trace = TraceOf(where);
    struct DepthScope {
        int& depth;
        explicit DepthScope(int& d) : depth(d) { ++depth; }
        ~DepthScope() { --depth; }
    } scope(state.raiseDepth);
    event.Raise(message, trace, type);
}

Log::MessageEvent& Log::MessageReceived() {
    static MessageEvent event;
    return event;
}

void Log::ChangeListeners(const std::function<void(MessageEvent&)>& change) {
    std::lock_guard lock(LogMutex());
    change(MessageReceived());
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(LogMutex());
    State().stderrEnabled = enabled;
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(LogMutex());
    LogState& state = State();
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    if (path.empty()) return;
    state.file = std::fopen(path.c_str(), "a");
    if (state.file == nullptr) Error("Can't open log file " + path);
}

}  // namespace engine
