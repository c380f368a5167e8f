/*
 * Subscribes to the engine's log event for the object's lifetime, appends each message with its
 * type to one list, and answers queries by scanning that list.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    token_ = engine::Log::MessageReceived().AddListener(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            lines_.push_back(CapturedLine{message, type});
        });
}

LogCapture::~LogCapture() {
    // The listener captures this, so it has to be removed before lines_ is destroyed.
    engine::Log::MessageReceived().RemoveListener(token_);
}

std::vector<std::string> LogCapture::Messages(engine::LogType type) const {
    std::vector<std::string> result;
    for (const auto& line : lines_) {
        if (line.type == type) result.push_back(line.message);
    }
    return result;
}

int LogCapture::CountContaining(const std::string& text) const {
    int count = 0;
    for (const auto& line : lines_) count += line.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace testing_support
