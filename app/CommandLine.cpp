#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace app {

namespace {

bool ParseWhole(std::string_view text, long long& value) {
    if (text.empty()) return false;
    auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return result == std::errc() && end == text.data() + text.size();
}

bool ParseReal(std::string_view text, double& value) {
    if (text.empty()) return false;
    auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    return result == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParsePositiveInt(std::string_view text, int& value) {
    long long whole = 0;
    if (!ParseWhole(text, whole) || whole <= 0 || whole > std::numeric_limits<int>::max()) return false;
    value = int(whole);
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return false;
    return ParsePositiveInt(text.substr(0, cross), width) && ParsePositiveInt(text.substr(cross + 1), height);
}

bool EndsWithPng(std::string_view name) {
    if (name.size() <= 4) return false;
    std::string_view suffix = name.substr(name.size() - 4);
    return suffix[0] == '.' && (suffix[1] | 0x20) == 'p' && (suffix[2] | 0x20) == 'n' &&
           (suffix[3] | 0x20) == 'g';
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).append(1, '\'');
    return quoted;
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if (!argument.starts_with("--")) {
            error = "unexpected argument " + Quoted(argument) + " (see --help)";
            return false;
        }
        std::string_view flag = argument;
        std::optional<std::string_view> inlineValue;
        if (size_t equals = argument.find('='); equals != std::string_view::npos) {
            flag = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const std::string name(flag);

        auto noValue = [&]() {
            if (!inlineValue) return true;
            error = name + " takes no value";
            return false;
        };
        std::string_view value;
        auto takeValue = [&]() {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < argc && argv[i + 1] != nullptr &&
                       !std::string_view(argv[i + 1]).starts_with("--")) {
                value = argv[++i];
            } else {
                error = name + " needs a value";
                return false;
            }
            if (value.empty()) {
                error = name + " needs a value";
                return false;
            }
            return true;
        };
        auto bad = [&](const char* expected) {
            error = name + " needs " + expected + ", got " + Quoted(value);
            return false;
        };

        if (flag == "--headless") {
            if (!noValue()) return false;
            options.headless = true;
        } else if (flag == "--autoplay") {
            if (!noValue()) return false;
            options.autoplay = true;
        } else if (flag == "--dev" || flag == "--no-dev") {
            if (!noValue()) return false;
            options.dev = flag == "--dev";
        } else if (flag == "--help" || flag == "-h") {
            if (!noValue()) return false;
            options.help = true;
        } else if (flag == "--frames") {
            int frames = 0;
            if (!takeValue()) return false;
            if (!ParsePositiveInt(value, frames)) return bad("a whole number above 0");
            options.frames = frames;
        } else if (flag == "--seconds") {
            double seconds = 0;
            if (!takeValue()) return false;
            if (!ParseReal(value, seconds) || seconds <= 0) return bad("a number of seconds above 0");
            options.seconds = seconds;
        } else if (flag == "--dt") {
            double dt = 0;
            if (!takeValue()) return false;
            if (!ParseReal(value, dt) || dt <= 0) return bad("a frame time in seconds above 0");
            options.dt = dt;
        } else if (flag == "--seed") {
            long long seed = 0;
            if (!takeValue()) return false;
            if (!ParseWhole(value, seed) || seed < 0 || seed > std::numeric_limits<uint32_t>::max()) {
                return bad("a whole number from 0 to 4294967295");
            }
            options.seed = uint32_t(seed);
        } else if (flag == "--size") {
            if (!takeValue()) return false;
            if (!ParseSize(value, options.width, options.height))
                return bad("WIDTHxHEIGHT in pixels, like 1080x1920");
        } else if (flag == "--data-dir") {
            if (!takeValue()) return false;
            options.dataDir = value;
        } else if (flag == "--scene") {
            if (!takeValue()) return false;
            options.scene = value;
        } else if (flag == "--screenshot") {
            if (!takeValue()) return false;
            if (!EndsWithPng(value)) return bad("a file name ending in .png");
            options.screenshot = value;
        } else {
            error = "unknown option " + Quoted(flag) + " (see --help)";
            return false;
        }
    }
    if (options.frames && options.seconds) {
        error = "--frames and --seconds can't be used together";
        return false;
    }
    out = std::move(options);
    error.clear();
    return true;
}

std::string UsageText() {
    return "Usage: volley [options]\n"
           "\n"
           "  (no options)           open the window and play\n"
           "  --headless             run without a window\n"
           "  --frames N             run N frames, then exit\n"
           "  --seconds S            run S seconds of game time, then exit\n"
           "  --dt D                 fixed frame time in seconds when headless (default 1/60)\n"
           "  --data-dir DIR         folder for saves, preferences and analytics\n"
           "  --seed N               seed the random generator\n"
           "  --dev, --no-dev        force the development-build flag on or off\n"
           "  --scene NAME           start a test scene instead of the entry scene\n"
           "  --autoplay             a scripted player plays the player's side\n"
           "  --screenshot FILE.png  write the last frame as PNG\n"
           "  --size WxH             screen size in pixels (default 1080x1920)\n"
           "  --help                 show this text\n";
}

}  // namespace app
