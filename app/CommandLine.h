#pragma once
// The executable's command line, declared once as a table of flags (Flags()): the parser,
// UsageText() and the README's table of flags all follow it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    bool help = false;     // --help: print UsageText() and exit
    bool version = false;  // --version: print VersionText() and exit
};

// Bounds of --dt, in seconds: shorter frames would never end a --seconds run in reasonable time,
// longer ones are cut to a third of a second by the frame loop anyway.
inline constexpr double MIN_FRAME_SECONDS = 0.0001;
inline constexpr double MAX_FRAME_SECONDS = 0.3333;

// The largest screen side --size takes, in pixels: a frame beyond it costs gigabytes.
inline constexpr int MAX_SCREEN_SIDE = 8192;

// One flag: how it is written, what it does, and how its value is read.
struct Flag {
    std::string_view name;         // "--frames"
    std::string_view alias;        // another spelling ("-h"), or empty
    std::string_view placeholder;  // the value's name in the help ("N"); empty when it takes none
    std::string_view help;
    // Stores the value (empty for a flag without one); false with what was expected ("a whole
    // number above 0") when the value is not understood.
    bool (*read)(std::string_view value, AppOptions& options, std::string& expected);
};

// Every flag, in the order the help lists them.
std::span<const Flag> Flags();

// How a flag is written in the help: "--frames N", "-h, --help".
std::string FlagSyntax(const Flag& flag);

// False with a one-line message naming the flag when the command line is not understood; the
// options are changed only on success. Flags take their value as the next argument or after
// '=' ("--frames 10", "--frames=10").
bool ParseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error);

// `text` in single quotes with its control characters escaped ("\n", "\x1b", "\u0085"), so an
// echoed value can neither break a line nor forge one.
std::string Quoted(std::string_view text);

std::string UsageText();
// "volley" and the game's version.
std::string VersionText();

}  // namespace app
