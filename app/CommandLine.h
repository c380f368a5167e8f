#pragma once
// The executable's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::optional<bool> dev;
    std::string scene;
    bool autoplay = false;
    std::string screenshot;
    int width = 1080, height = 1920;
    bool help = false;  // --help: print UsageText() and exit
};

// False with a one-line message naming the flag when the command line is not understood.
// Flags take their value as the next argument or after '=' ("--frames 10", "--frames=10").
bool ParseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error);

std::string UsageText();

}  // namespace app
