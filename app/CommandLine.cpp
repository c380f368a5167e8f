/*
 * Turns the program's arguments into an AppOptions and builds the help, version and error texts.
 * ParseCommandLine looks up each argument with FindFlag in the FLAGS table, works out its value,
 * and hands that to the reader function stored in the table entry. A reader either stores a typed
 * value in the options or returns false with a phrase saying what it expected, which the parser
 * wraps into a full error message. UsageText walks the same table, so a flag's entry drives both
 * its parsing and its help line.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "content/scenes/Scenes.h"
#include "engine/io/File.h"
#include "game/framework/core/GameVersionHandler.h"

namespace app {

namespace {

bool ParseWhole(std::string_view text, long long& value) {
    if (text.empty()) return false;
    auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12abc". It takes no leading space or plus sign, and an overflowing number comes back as an
    // error rather than a wrapped value.
    return result == std::errc() && end == text.data() + text.size();
}

bool ParseReal(std::string_view text, double& value) {
    if (text.empty()) return false;
    auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so the finite check is needed: NaN would slip
    // through the range tests in the readers, where comparisons with it are false.
    return result == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParsePositiveInt(std::string_view text, int& value) {
    long long whole = 0;
    // Parsing into the wider type first lets 3000000000 be refused here instead of being narrowed
    // to a wrong int. On failure the caller's value stays as it was.
    if (!ParseWhole(text, whole) || whole <= 0 || whole > std::numeric_limits<int>::max()) return false;
    value = int(whole);
    return true;
}

bool EndsWithPng(std::string_view name) {
    // A bare ".png" has no name before the suffix and is refused.
    if (name.size() <= 4) return false;
    std::string_view suffix = name.substr(name.size() - 4);
    // Setting bit 0x20 lowercases an ASCII letter ('P' 0x50 becomes 0x70), so "SHOT.PNG" passes
    // too.
    return suffix[0] == '.' && (suffix[1] | 0x20) == 'p' && (suffix[2] | 0x20) == 'n' &&
           (suffix[3] | 0x20) == 'g';
}

std::string KnownScenes() {
    std::string names;
    for (std::string_view name : content::TestSceneNames()) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

// ---- readers, one per kind of value -------------------------------------------------------------

bool ReadHeadless(std::string_view, AppOptions& options, std::string&) {
    options.headless = true;
    return true;
}

bool ReadFrames(std::string_view value, AppOptions& options, std::string& expected) {
    int frames = 0;
    if (!ParsePositiveInt(value, frames)) {
        expected = "a whole number above 0";
        return false;
    }
    // The optional also records that the flag was given, which the parser's conflict check and
    // RunGame's choice of loop rely on.
    options.frames = frames;
    return true;
}

bool ReadSeconds(std::string_view value, AppOptions& options, std::string& expected) {
    double seconds = 0;
    if (!ParseReal(value, seconds) || seconds <= 0) {
        expected = "a number of seconds above 0";
        return false;
    }
    options.seconds = seconds;
    return true;
}

bool ReadFrameTime(std::string_view value, AppOptions& options, std::string& expected) {
    double dt = 0;
    // The bounds are inclusive. The message below and the help in FLAGS spell them out by hand, so
    // they must change together with the constants.
    if (!ParseReal(value, dt) || dt < MIN_FRAME_SECONDS || dt > MAX_FRAME_SECONDS) {
        expected = "a frame time in seconds from 0.0001 to 0.3333";
        return false;
    }
    options.dt = dt;
    return true;
}

// A path is echoed by later log lines, where a control character would forge or garble a line.
bool HasControlCharacter(std::string_view path) {
    // Where char is signed, the bytes of a non-ASCII UTF-8 path are negative; without the cast
    // they would count as below 0x20 and such paths would be refused.
    return std::any_of(path.begin(), path.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool ReadDataDir(std::string_view value, AppOptions& options, std::string& expected) {
    if (HasControlCharacter(value)) {
        expected = "a folder path without control characters";
        return false;
    }
    options.dataDir = value;
    return true;
}

bool ReadSeed(std::string_view value, AppOptions& options, std::string& expected) {
    long long seed = 0;
    // The range is checked before the cast, which would otherwise turn -1 into 4294967295.
    if (!ParseWhole(value, seed) || seed < 0 || seed > std::numeric_limits<uint32_t>::max()) {
        expected = "a whole number from 0 to 4294967295";
        return false;
    }
    options.seed = uint32_t(seed);
    return true;
}

bool ReadDev(std::string_view, AppOptions& options, std::string&) {
    options.dev = true;
    return true;
}

bool ReadNoDev(std::string_view, AppOptions& options, std::string&) {
    // Storing false differs from leaving the option unset: unset falls back to the build's own
    // setting in RunGame. With both --dev and --no-dev, the later one wins.
    options.dev = false;
    return true;
}

bool ReadScene(std::string_view value, AppOptions& options, std::string& expected) {
    const auto names = content::TestSceneNames();
    // This checks the name against the list of test scenes; whether the scene is registered in the
    // world is checked later by RunGame, which exits with 2 if it isn't.
    if (std::find(names.begin(), names.end(), value) == names.end()) {
        expected = "the name of a test scene (" + KnownScenes() + ")";
        return false;
    }
    options.scene = value;
    return true;
}

bool ReadAutoplay(std::string_view, AppOptions& options, std::string&) {
    options.autoplay = true;
    return true;
}

bool ReadScreenshot(std::string_view value, AppOptions& options, std::string& expected) {
    if (!EndsWithPng(value) || HasControlCharacter(value)) {
        expected = "a file name ending in .png, without control characters";
        return false;
    }
    // Found out now rather than after the whole run.
    const std::filesystem::path folder = std::filesystem::path(value).parent_path();
    std::string reason;
    // A plain "shot.png" has an empty parent path, which stands for the current folder and is
    // therefore tested as ".".
    if (!engine::File::CanCreateFilesIn(folder.empty() ? "." : folder.string(), reason)) {
        expected = "a file in a folder that exists and can be written";
        return false;
    }
    options.screenshot = value;
    return true;
}

bool ReadSize(std::string_view value, AppOptions& options, std::string& expected) {
    const size_t cross = value.find_first_of("xX");
    int width = 0, height = 0;
    // "1080x1920" splits at index 4 into "1080" and "1920". "1080x" leaves an empty height and
    // "1x2x3" leaves "2x3", and ParsePositiveInt refuses both.
    if (cross == std::string_view::npos || !ParsePositiveInt(value.substr(0, cross), width) ||
        !ParsePositiveInt(value.substr(cross + 1), height)) {
        expected = "WIDTHxHEIGHT in pixels, like 1080x1920";
        return false;
    }
    if (width > MAX_SCREEN_SIDE || height > MAX_SCREEN_SIDE) {
        expected = "a size of at most " + std::to_string(MAX_SCREEN_SIDE) + " pixels on either side";
        return false;
    }
    options.width = width;
    options.height = height;
    return true;
}

bool ReadHelp(std::string_view, AppOptions& options, std::string&) {
    // Parsing goes on after this flag, so a mistake later on the line is still reported as an
    // error.
    options.help = true;
    return true;
}

bool ReadVersion(std::string_view, AppOptions& options, std::string&) {
    options.version = true;
    return true;
}

// An empty placeholder tells the parser that the flag takes no value, so it is more than help
// text. Static storage keeps the pointers from FindFlag and the span from Flags() valid for the
// whole run.
constexpr Flag FLAGS[] = {
    {"--headless", "", "", "run without a window, at a fixed frame time", ReadHeadless},
    {"--frames", "", "N", "run N frames, then exit", ReadFrames},
    {"--seconds", "", "S", "run S seconds of game time, then exit", ReadSeconds},
    {"--dt", "", "D", "headless frame time in seconds, 0.0001 to 0.3333 (default 1/60)", ReadFrameTime},
    {"--data-dir", "", "DIR", "folder for saves, preferences and analytics", ReadDataDir},
    {"--seed", "", "N", "seed the random generator (0 to 4294967295)", ReadSeed},
    {"--dev", "", "", "force the development-build flag on", ReadDev},
    {"--no-dev", "", "", "force the development-build flag off", ReadNoDev},
    {"--scene", "", "NAME", "start a test scene instead of the entry scene", ReadScene},
    {"--autoplay", "", "", "a scripted player plays the player's side through real input", ReadAutoplay},
    {"--screenshot", "", "FILE.png", "write the last frame as PNG when the run ends (also headless)",
     ReadScreenshot},
    {"--size", "", "WxH", "screen size in pixels, at most 8192 on either side (default 1080x1920)", ReadSize},
    {"--help", "-h", "", "list the flags", ReadHelp},
    {"--version", "", "", "print the game's name and version", ReadVersion},
};

const Flag* FindFlag(std::string_view written) {
    for (const Flag& flag : FLAGS) {
        // Spellings must match exactly, so "--frame" is not taken for "--frames". The emptiness
        // test keeps an empty string from matching a flag without an alias.
        if (written == flag.name || (!flag.alias.empty() && written == flag.alias)) return &flag;
    }
    return nullptr;
}

}  // namespace

std::string Quoted(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string quoted(1, '\'');
    for (size_t i = 0; i < text.size(); ++i) {
        // The unsigned value keeps the comparisons and the HEX indexes below correct for bytes
        // from 0x80 up.
        const auto byte = static_cast<unsigned char>(text[i]);
        // C1 controls (U+0080 to U+009F) are two bytes in UTF-8; some terminals act on them too.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\r') {
            quoted += "\\r";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            // The high four bits give the first digit and the low four the second: 0x1B becomes
            // "\x1b".
            quoted.append("\\x").append(1, HEX[byte >> 4]).append(1, HEX[byte & 0xF]);
        } else if (c1) {
            const auto code = static_cast<unsigned char>(text[++i]);
            quoted.append("\\u00").append(1, HEX[code >> 4]).append(1, HEX[code & 0xF]);
        } else {
            quoted += char(byte);
        }
    }
    quoted += '\'';
    return quoted;
}

std::span<const Flag> Flags() {
    return FLAGS;
}

std::string FlagSyntax(const Flag& flag) {
    std::string syntax;
    if (!flag.alias.empty()) syntax.append(flag.alias).append(", ");
    syntax.append(flag.name);
    if (!flag.placeholder.empty()) syntax.append(" ").append(flag.placeholder);
    return syntax;
}

bool ParseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    // Readers fill this local copy, so a failure halfway through leaves the caller's options
    // untouched. A repeated flag overwrites its earlier value.
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        std::string_view written = argument;
        std::optional<std::string_view> inlineValue;
        // The first '=' splits, so "--data-dir=a=b" yields the value "a=b". Single-dash spellings
        // are not split: "-h=1" is looked up whole and is unknown.
        if (const size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            written = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const Flag* flag = argument.starts_with("-") ? FindFlag(written) : nullptr;
        if (!flag) {
            error = argument.starts_with("-") ? "unknown option " + Quoted(written) + " (see --help)"
                                              : "unexpected argument " + Quoted(argument) + " (see --help)";
            return false;
        }
        const std::string name(written);
        std::string_view value;
        if (flag->placeholder.empty()) {
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < argc && argv[i + 1] != nullptr &&
                   !std::string_view(argv[i + 1]).starts_with("--")) {
            value = argv[++i];
        }
        // Catches "--data-dir=" as well as a missing argument. RunGame reads an empty dataDir,
        // scene or screenshot as not given, so an empty value would be ignored silently if it got
        // through.
        if (!flag->placeholder.empty() && value.empty()) {
            error = name + " needs a value";
            return false;
        }
        std::string expected;
        if (!flag->read(value, options, expected)) {
            error = name + " needs " + expected + ", got " + Quoted(value);
            return false;
        }
    }
    // Checked after the loop so that the order of the two flags doesn't matter. RunGame tests
    // frames first and would otherwise ignore the seconds.
    if (options.frames && options.seconds) {
        error = "--frames and --seconds can't be used together";
        return false;
    }
    out = std::move(options);
    error.clear();
    return true;
}

std::string UsageText() {
    size_t width = std::string_view("(no options)").size();
    // Taking the widest entry aligns the help column and keeps the unsigned subtraction in the
    // padding below from wrapping. "--screenshot FILE.png" sets the width to 21, so "-h, --help",
    // 10 long, is followed by 21 + 2 - 10 = 13 spaces.
    for (const Flag& flag : FLAGS) width = std::max(width, FlagSyntax(flag).size());
    auto line = [&](const std::string& syntax, std::string_view help) {
        std::string text = "  " + syntax;
        text.append(width + 2 - syntax.size(), ' ').append(help).append("\n");
        return text;
    };
    std::string usage = "Usage: volley [options]\n\n" + line("(no options)", "open the window and play");
    for (const Flag& flag : FLAGS) usage += line(FlagSyntax(flag), flag.help);
    return usage;
}

std::string VersionText() {
    return "volley " + std::to_string(game::GameVersionHandler::CURRENT_VERSION) + "\n";
}

}  // namespace app
