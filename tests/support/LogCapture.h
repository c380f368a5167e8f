#pragma once
// Records every engine log message while it lives.

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

struct CapturedLine {
    std::string message;
    engine::LogType type;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<CapturedLine>& Lines() const { return lines_; }
    // Messages of one type, or containing a text.
    std::vector<std::string> Messages(engine::LogType type) const;
    int CountContaining(const std::string& text) const;
    bool Contains(const std::string& text) const { return CountContaining(text) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<CapturedLine> lines_;
    engine::EventToken token_;
};

}  // namespace testing_support
