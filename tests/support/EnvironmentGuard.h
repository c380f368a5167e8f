/*
 * The first change to a variable records its value in a map, which the destructor walks to undo
 * the changes.
 */
#pragma once
// Sets environment variables for one test and puts the old values back afterwards.

#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace testing_support {

class EnvironmentGuard {
public:
    EnvironmentGuard() = default;
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    // nullopt unsets the variable.
    void Set(const std::string& name, std::optional<std::string> value) {
        // Later calls for the same name must not save again: after setting A to 1, then 2, the map
        // still holds A's value from before both.
        if (!saved_.contains(name)) {
            const char* old = getenv(name.c_str());
            // Copied before the setenv below, which may invalidate getenv's pointer.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    // nullopt means the variable was unset, as distinct from set but empty.
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace testing_support
