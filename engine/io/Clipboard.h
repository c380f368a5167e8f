#pragma once
// The system clipboard: the registered platform's, else an in-memory one.

#include <string>

namespace engine {

class Platform;

class Clipboard {
public:
    static std::string Get();
    static void Set(const std::string& text);

    // The platform that owns the clipboard; nullptr falls back to memory. Not owned.
    static void SetPlatform(Platform* platform);
};

}  // namespace engine
