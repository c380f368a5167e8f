/*
 * Joins the owner's name and the message in Line, then hands the result to the engine log at the
 * level of the method called.
 */
#include "game/framework/core/NamedLogger.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

NamedLogger::NamedLogger(std::string name) : name_(std::move(name)) {}

std::string NamedLogger::Line(std::string_view msg) const {
    std::string line;
    // The 3 is the length of " | ": "GameEvents" with a 4-character message reserves 17, so the
    // appends need no further allocation.
    line.reserve(name_.size() + 3 + msg.size());
    line.append(name_).append(" | ").append(msg);
    return line;
}

void NamedLogger::Log(std::string_view msg) const {
    engine::Log::Info(Line(msg));
}
void NamedLogger::LogWarning(std::string_view msg) const {
    engine::Log::Warning(Line(msg));
}
void NamedLogger::LogError(std::string_view msg) const {
    engine::Log::Error(Line(msg));
}

}  // namespace game
