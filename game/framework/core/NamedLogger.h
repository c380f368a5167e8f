#pragma once
// A logger that prefixes every line with its owner's name: "name | message".

#include <string>
#include <string_view>

namespace game {

class NamedLogger {
public:
    explicit NamedLogger(std::string name);

    const std::string& name() const { return name_; }

    void Log(std::string_view msg) const;
    void LogWarning(std::string_view msg) const;
    void LogError(std::string_view msg) const;

private:
    std::string Line(std::string_view msg) const;

    std::string name_;
};

}  // namespace game
