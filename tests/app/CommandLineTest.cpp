/*
 * Tests the command line at two levels: parsing inside the test process, and whole runs of the
 * game as a child process. The parsing tests go through Parse and look at the options, the error
 * text, and the agreement of help and README with the flag table. The VolleyRunTest cases judge a
 * run by its exit code, its two output streams and the files it leaves. They expect 0 for a run
 * that completes, 2 for a bad command line and 1 for a start that can't go on, as with no display
 * or a data folder in use.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/io/File.h"
#include "tests/app/VolleyProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

// Takes the list by value because it puts the program name in front, as argv[0]. Without that the
// first flag of a case would stand in the program name's place.
bool Parse(std::vector<const char*> arguments, AppOptions& options, std::string& error) {
    arguments.insert(arguments.begin(), "volley");
    return ParseCommandLine(int(arguments.size()), arguments.data(), options, error);
}

TEST(CommandLineTest, NoArgumentsGiveTheDefaults) {
    AppOptions options;
    options.headless = true;  // overwritten
    // Filled beforehand to show that a successful parse also clears the caller's old error text.
    std::string error = "stale";
    ASSERT_TRUE(Parse({}, options, error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seconds);
    EXPECT_DOUBLE_EQ(options.dt, 1.0 / 60);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.dev);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 1920);
    EXPECT_FALSE(options.help);
}

TEST(CommandLineTest, GoodCommandLines) {
    const testing_support::TempFolder shots;
    // The path lies in a folder that exists, since a screenshot path in a missing folder is
    // refused while parsing. The capital extension shows that PNG is accepted in either case.
    const std::string shot = shots.Child("last.PNG");
    struct Case {
        std::vector<const char*> arguments;
        std::function<bool(const AppOptions&)> check;
    };
    // Several values sit right on a limit and have a refused neighbour in the next test: 0.0001
    // and 0.3333 for --dt against 0.00009 and 0.34, 4294967295 for --seed against 4294967296, and
    // a side of 8192 against 8193. Moving a limit means changing both tables.
    const Case cases[] = {
        {{"--headless", "--frames", "600"}, [](auto& o) { return o.headless && o.frames == 600; }},
        {{"--frames=5"}, [](auto& o) { return o.frames == 5; }},
        {{"--seconds", "2.5"}, [](auto& o) { return o.seconds == 2.5; }},
        {{"--dt", "0.02"}, [](auto& o) { return o.dt == 0.02; }},
        {{"--data-dir", "/tmp/volley data"}, [](auto& o) { return o.dataDir == "/tmp/volley data"; }},
        {{"--seed", "0"}, [](auto& o) { return o.seed == 0u; }},
        {{"--seed", "4294967295"}, [](auto& o) { return o.seed == 4294967295u; }},
        {{"--dev"}, [](auto& o) { return o.dev == true; }},
        {{"--no-dev"}, [](auto& o) { return o.dev == false; }},
        {{"--dev", "--no-dev"}, [](auto& o) { return o.dev == false; }},  // the last one wins
        {{"--scene", "Gizmo"}, [](auto& o) { return o.scene == "Gizmo"; }},
        {{"--scene=DebugUtilsExample"}, [](auto& o) { return o.scene == "DebugUtilsExample"; }},
        {{"--dt", "0.0001"}, [](auto& o) { return o.dt == 0.0001; }},
        {{"--dt", "0.3333"}, [](auto& o) { return o.dt == 0.3333; }},
        {{"--autoplay"}, [](auto& o) { return o.autoplay; }},
        {{"--screenshot", shot.c_str()}, [&](auto& o) { return o.screenshot == shot; }},
        {{"--size", "720x1280"}, [](auto& o) { return o.width == 720 && o.height == 1280; }},
        {{"--size", "8192x8192"}, [](auto& o) { return o.width == 8192 && o.height == 8192; }},
        {{"--size=1X2"}, [](auto& o) { return o.width == 1 && o.height == 2; }},
        {{"--help"}, [](auto& o) { return o.help; }},
        {{"-h"}, [](auto& o) { return o.help; }},
        {{"--version"}, [](auto& o) { return o.version && !o.help; }},
        {{"--headless", "--autoplay", "--seed", "7", "--data-dir", "d", "--frames", "3", "--dt", "0.1"},
         [](auto& o) {
             return o.headless && o.autoplay && o.seed == 7u && o.dataDir == "d" && o.frames == 3 &&
                    o.dt == 0.1;
         }},
    };
    for (const Case& c : cases) {
        AppOptions options;
        std::string error;
        std::string line;
        for (const char* a : c.arguments) line += std::string(a) + " ";
        // Stops at the first refused line, because the options of a failed parse say nothing about
        // the check that follows.
        ASSERT_TRUE(Parse(c.arguments, options, error)) << line << ": " << error;
        EXPECT_TRUE(c.check(options)) << line;
    }
}

// Each case must be refused with an error that contains `mentioned`: mostly the flag's name, in
// some rows a piece of the explanation, such as the allowed range or the list of scenes.
TEST(CommandLineTest, BadCommandLinesNameTheFlag) {
    struct Case {
        std::vector<const char*> arguments;
        const char* mentioned;
    };
    // The size 46341x46341 is chosen by its product: 46341 * 46341 = 2147488281, just above
    // 2147483647, the largest 32-bit int. A limit tested on the product in that type would
    // overflow, so each side has to be held to 8192 by itself. In the row with both --frames and
    // --seconds each value is good alone; the pair is what is refused.
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--frames", "--headless"}, "--frames"},
        {{"--frames="}, "--frames"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "1s"}, "--seconds"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "-0.5"}, "--dt"},
        {{"--dt", "inf"}, "--dt"},
        {{"--dt"}, "--dt"},
        {{"--dt", "1e-46"}, "0.0001 to 0.3333"},  // would round to a zero frame time
        {{"--dt", "1e-9"}, "0.0001 to 0.3333"},   // a billion frames a second
        {{"--dt", "0.00009"}, "--dt"},
        {{"--dt", "0.34"}, "--dt"},  // more than the frame loop lets a frame last
        {{"--scene", "Nowhere"}, "BlendedMovement, Gizmo, Input, Overlappers, DebugUtilsExample"},
        {{"--scene", "EntryScene"}, "--scene"},
        {{"-x"}, "-x"},
        {{"-h=yes"}, "-h=yes"},
        {{"--version=2"}, "--version"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "abc"}, "--seed"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "1080x"}, "--size"},
        {{"--size", "x1920"}, "--size"},
        {{"--size", "0x1920"}, "--size"},
        {{"--size", "1080x1920x3"}, "--size"},
        {{"--size", "-5x10"}, "--size"},
        {{"--size", "8193x1920"}, "at most 8192 pixels on either side, got '8193x1920'"},
        {{"--size", "1080x8193"}, "at most 8192"},
        {{"--size", "46341x46341"}, "at most 8192"},
        {{"--data-dir"}, "--data-dir"},
        {{"--scene"}, "--scene"},
        {{"--screenshot", "shot.jpg"}, "--screenshot"},
        {{"--screenshot"}, "--screenshot"},
        // Found out before the run, not after it.
        {{"--screenshot", "/nonexistent-volley-folder/shot.png"}, "a folder that exists and can be written"},
        {{"--screenshot", "/dev/null/shot.png"}, "a folder that exists and can be written"},
        {{"--headless=yes"}, "--headless"},
        {{"--fast"}, "--fast"},
        {{"--frames", "3", "--seconds", "2"}, "--seconds"},
        {{"stray"}, "stray"},
    };
    for (const Case& c : cases) {
        AppOptions options;
        // A marker that no successful parse could leave here, as it is not the name of a scene. It
        // must survive the refusal, so a caller's scene is not half replaced by a bad line.
        options.scene = "untouched";
        std::string error;
        std::string line;
        for (const char* a : c.arguments) line += std::string(a) + " ";
        EXPECT_FALSE(Parse(c.arguments, options, error)) << line;
        EXPECT_NE(error.find(c.mentioned), std::string::npos) << line << ": " << error;
        // The program prints the error as a single line, which the process tests below count on.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(options.scene, "untouched") << line << ": options change only on success";
    }
}

// A value quoted in an error could otherwise bring its own line break, and the text after it would
// look like a separate log line. Control characters must therefore appear as visible escapes.
TEST(CommandLineTest, EchoedValuesShowTheirControlCharactersEscaped) {
    struct Case {
        std::vector<const char*> arguments;
        const char* shown;
    };
    const Case cases[] = {
        {{"--scene", "Gizmo\n[Info] fake"}, "got 'Gizmo\\n[Info] fake'"},
        {{"--frames=1\r2"}, "got '1\\r2'"},
        {{"--seed", "\t7"}, "got '\\t7'"},
        // Paths echo on in later lines (saves, screenshots), so they are refused at once.
        {{"--data-dir", "saves\n[Info] fake"},
         "--data-dir needs a folder path without control characters, got 'saves\\n[Info] fake'"},
        {{"--screenshot", "shot\n.png"}, "got 'shot\\n.png'"},
        {{"--fast\x1b[2J"}, "unknown option '--fast\\x1b[2J'"},
        {{"stray\x7f\x01"}, "unexpected argument 'stray\\x7f\\x01'"},
        {{"--scene",
          "a\xc2\x85"
          "b"},
         "got 'a\\u0085b'"},                                // U+0085, a C1 line break
        {{"--scene", "caf\xc3\xa9"}, "got 'caf\xc3\xa9'"},  // other text is shown as it is
    };
    for (const Case& c : cases) {
        AppOptions options;
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, options, error)) << c.shown;
        EXPECT_NE(error.find(c.shown), std::string::npos) << error;
        // The cast matters where char is signed: the byte 0xc3 of "é" would be negative there,
        // count as less than 0x20 and fail the case whose text must be kept.
        for (char ch : error) EXPECT_FALSE((unsigned char)ch < 0x20 || ch == 0x7f) << error;
    }
}

TEST(CommandLineTest, UsageListsEveryFlagOfTheTableWithItsHelp) {
    const std::string usage = UsageText();
    for (const Flag& flag : Flags()) {
        // The leading blanks and the closing one belong to the search: they mark both ends of the
        // syntax, so a flag can't be found merely as the beginning of a longer one.
        EXPECT_NE(usage.find("  " + FlagSyntax(flag) + " "), std::string::npos) << flag.name;
        EXPECT_NE(usage.find(std::string(flag.help) + "\n"), std::string::npos) << flag.name;
    }
    EXPECT_NE(usage.find("  -h, --help "), std::string::npos) << usage;
    EXPECT_EQ(VersionText(), "volley 0\n");
}

TEST(CommandLineTest, TheReadmeTableListsEveryFlagAsTheHelpDoes) {
    // VOLLEY_SOURCE_DIR has to be a string literal, since it is joined to "/README.md" at compile
    // time. The test reads the source tree, which must still be there when it runs.
    const std::string readme = testing_support::ReadBytes(VOLLEY_SOURCE_DIR "/README.md");
    for (const Flag& flag : Flags()) {
        // Builds the cell as the README writes it. A syntax with two spellings, such as "-h,
        // --help", first becomes `-h, --help` and then `-h`, `--help`, each spelling in its own
        // backticks. Only the first comma is treated, so a third spelling would need a loop here.
        std::string syntax = "`" + FlagSyntax(flag) + "`";
        if (const size_t comma = syntax.find(", "); comma != std::string::npos)
            syntax.replace(comma, 2, "`, `");
        const std::string row = "| " + syntax + " | " + std::string(flag.help) + " |";
        EXPECT_NE(readme.find(row), std::string::npos) << "README.md lacks the row " << row;
    }
    for (std::string_view scene : content::TestSceneNames()) {
        EXPECT_NE(readme.find("`" + std::string(scene) + "`"), std::string::npos) << scene;
    }
}

// Runs the built game in a child process. GoogleTest makes a new fixture object for each test, so
// both folders start out empty every time and no saves pass from one test to the next.
class VolleyRunTest : public ::testing::Test {
protected:
    // `unset` names the environment variables that the child must start without; by default none
    // are taken away.
    app_test::ProcessResult Run(std::vector<std::string> arguments,
                                const std::vector<std::string>& unset = {}) {
        return app_test::VolleyProcess::Run(arguments, scratch_.Path(), unset);
    }
    // A final line break adds no empty entry, so "a\n" counts as one line, while a blank line in
    // the middle is counted. The tests that demand exactly one line rely on this.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Receives the child's output, such as stderr.txt. Two copies alive at once need a scratch
    // folder each, which is why the tests of the lock make a second one.
    testing_support::TempFolder scratch_;
    testing_support::TempFolder data_;
};

TEST_F(VolleyRunTest, VersionAndHelpPrintAndExitAtOnce) {
    const auto version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "volley 0\n");
    EXPECT_EQ(version.err, "");
    for (const char* help : {"-h", "--help"}) {
        const auto result = Run({help});
        EXPECT_EQ(result.exitCode, 0) << help;
        // The child's output is compared with the text built in this process, so the help has one
        // source and needs no copy here.
        EXPECT_EQ(result.out, UsageText()) << help;
        EXPECT_EQ(result.err, "") << help;
    }
}

TEST_F(VolleyRunTest, ABadCommandLineExitsWithOneLineBeforeAnythingStarts) {
    // The first two rows hold the same bad scene after and before the good flags: the order must
    // not let part of the line take effect. The row with a line break in its value also shows that
    // the escaping holds in the real program, as the output must still be one line.
    for (std::vector<std::string> arguments :
         {std::vector<std::string>{"--headless", "--frames", "5", "--scene", "Nowhere"},
          {"--scene", "Nowhere", "--headless", "--frames", "5"},
          {"--headless", "--seconds", "1", "--dt", "1e-46"},
          {"--headless", "--frames", "1", "--scene", "Gizmo\n[Info] fake"},
          {"--headless", "--frames", "1", "--size", "46341x46341"},
          {"--headless", "--frames", "1", "--screenshot", "/nonexistent-volley-folder/shot.png"}}) {
        // The data folder is a good one in every row, so the only reason to stop is the bad flag,
        // and a folder left empty shows that the run never got as far as saving.
        arguments.insert(arguments.end(), {"--data-dir", data_.Path()});
        const auto result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        const auto lines = Lines(result.err);
        ASSERT_EQ(lines.size(), 1u) << result.err;
        EXPECT_TRUE(lines[0].starts_with("volley: --")) << lines[0];
        EXPECT_TRUE(std::filesystem::is_empty(data_.Path()));  // nothing was started, nothing saved
    }
}

// Saving is impossible here, yet the game must play to the end. The run covers 200 / 0.1 = 2000
// frames, so an error reported at every attempt instead of once would show up as repeated lines.
TEST_F(VolleyRunTest, AnUnwritableDataFolderIsReportedOnceAtStartUpAndEachFailureOnce) {
    testing_support::WriteBytes(data_.Child("file"), "in the way");
    // Below a file, or a file itself: unwritable, even as root.
    for (const std::string& folder : {data_.Child("file/saves"), data_.Child("file")}) {
        // Long enough for every store to be saved many times over.
        const auto result = Run({"--headless", "--autoplay", "--seed", "3", "--seconds", "200", "--dt", "0.1",
                                 "--data-dir", folder});
        EXPECT_EQ(result.exitCode, 0) << folder;
        // Compared as a prefix, so more text may follow the folder's name.
        const std::string notice =
            "[Error] Progress will not be saved this run: Can't create files in " + folder;
        int notices = 0, saveErrors = 0;
        // insert(...).second is false when the same line came before. Different stores may each
        // have an error line of their own, but none may appear twice.
        std::set<std::string> errors;
        for (const std::string& line : Lines(result.err)) {
            notices += line.starts_with(notice) ? 1 : 0;
            saveErrors += line.starts_with("[Error] SaveToDisk errored out: ") ? 1 : 0;
            if (line.starts_with("[Error]")) {
                EXPECT_TRUE(errors.insert(line).second) << "repeated: " << line;
            }
        }
        EXPECT_EQ(notices, 1) << result.err;
        EXPECT_GT(saveErrors, 0) << "each store says once that it can't be saved";
        // The file that blocks the folder must come through unchanged: the game may not replace it
        // to make room for its saves.
        EXPECT_EQ(testing_support::ReadBytes(data_.Child("file")), "in the way");
    }
}

TEST_F(VolleyRunTest, StartUpClearsTheTemporaryFilesOfInterruptedRuns) {
    // All three names begin with a dot and end in .tmp, but only the first two are to go. The
    // clearing must therefore look at more than those two marks, or it would delete a file the
    // game never made.
    for (const char* name : {".Resources.kalto.1.0.tmp", ".prefs.json.0123456789abcdef.tmp", ".mine.tmp"}) {
        testing_support::WriteBytes(data_.Child(name), "torn");
    }
    const auto result = Run({"--headless", "--frames", "1", "--data-dir", data_.Path()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(engine::File::Exists(data_.Child(".Resources.kalto.1.0.tmp")));
    EXPECT_FALSE(engine::File::Exists(data_.Child(".prefs.json.0123456789abcdef.tmp")));
    EXPECT_TRUE(engine::File::Exists(data_.Child(".mine.tmp")));  // not ours
    // The count in the notice must be 2, which shows that the third file was not counted either.
    EXPECT_NE(result.err.find("[Info] Removed 2 temporary files an interrupted run left in " + data_.Path()),
              std::string::npos)
        << result.err;
}

TEST_F(VolleyRunTest, WithoutADisplayTheGameSaysHowToRunAndExits) {
    // As on a machine with no display and nothing set up for one: no invisible game that never ends.
    const std::vector<std::string> noDisplay{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY",
                                             "XDG_RUNTIME_DIR"};
    // Held as an object instead of using Run, so that the wait can be limited. There is no
    // --frames or --seconds here, so a game that started after all would not end by itself; after
    // 60 seconds the wait gives up and `killed` tells of it.
    app_test::VolleyProcess game({"--data-dir", data_.Path()}, scratch_.Path(), noDisplay);
    const auto result = game.WaitAtMost(60.0);
    ASSERT_FALSE(result.killed) << "an open-ended run went on without a display";
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    const auto lines = Lines(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    // The one line has to name both ways out: running headless, or drawing with the offscreen
    // driver.
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << lines[0];

    // A bounded run goes on headless, and the offscreen driver, when asked for, draws as before.
    EXPECT_EQ(Run({"--frames", "2", "--data-dir", data_.Path()}, noDisplay).exitCode, 0);
    // The list of removed variables in the next run leaves out SDL_VIDEODRIVER, unlike
    // `noDisplay`, so a driver chosen through it still reaches the game. The log line and the
    // picture then show that it was used.
    const std::string shot = scratch_.Child("shot.png");
    const auto offscreen = Run({"--frames", "2", "--screenshot", shot, "--data-dir", data_.Path()},
                               {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"});
    EXPECT_EQ(offscreen.exitCode, 0) << offscreen.err;
    EXPECT_NE(offscreen.err.find("on the offscreen video driver"), std::string::npos) << offscreen.err;
    EXPECT_TRUE(engine::File::Exists(shot));
}

// A link waits under the name "shot.png.tmp" and points to a file in another folder. Writing the
// picture through that name would follow the link and overwrite the file, so its unchanged text
// shows that another temporary was used.
TEST_F(VolleyRunTest, TheScreenshotIsWrittenLikeASaveNeverThroughAPlantedTemporary) {
    testing_support::TempFolder shots, outside;
    const std::string elsewhere = outside.Child("elsewhere.txt");
    testing_support::WriteBytes(elsewhere, "not to be overwritten");
    std::filesystem::create_symlink(elsewhere, shots.Child("shot.png.tmp"));  // the old fixed name
    const auto result = Run({"--headless", "--frames", "1", "--size", "54x96", "--screenshot",
                             shots.Child("shot.png"), "--data-dir", data_.Path()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // These six bytes begin the signature of every PNG file, so an empty file or one in another
    // format would fail.
    EXPECT_TRUE(testing_support::ReadBytes(shots.Child("shot.png")).starts_with("\x89PNG\r\n")) << result.err;
    EXPECT_EQ(testing_support::ReadBytes(elsewhere), "not to be overwritten");
    // After the run none of the game's own temporaries may remain beside the picture. The planted
    // name, if it is still there, has to fall outside IsTemporaryName for this to pass.
    for (const auto& entry : std::filesystem::directory_iterator(shots.Path()))
        EXPECT_FALSE(engine::File::IsTemporaryName(entry.path().filename().string())) << entry.path();
}

// Name -> bytes and modification time of everything in `folder`.
std::map<std::string, std::string> Stamps(const std::string& folder) {
    // The time is part of the stamp so that a file rewritten with the same bytes still counts as
    // touched. The map is sorted by name, so two results compare equal whatever order the folder
    // was listed in.
    std::map<std::string, std::string> stamps;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat info;
        ::lstat(entry.path().c_str(), &info);
        stamps[entry.path().filename().string()] = std::to_string(info.st_mtim.tv_sec) + "." +
                                                   std::to_string(info.st_mtim.tv_nsec) + " " +
                                                   testing_support::ReadBytes(entry.path().string());
    }
    return stamps;
}

// The tests below wait for this line in the first copy's stderr before they go on; by then that
// copy must already hold the data folder.
constexpr const char* STARTED = "Scene 'EntryScene' loaded";
// Has the same form as the names that start-up clears, so a copy that gets as far as clearing
// would remove it.
constexpr const char* STALE_TEMPORARY = ".Resources.kalto.0123456789abcdef.tmp";

TEST_F(VolleyRunTest, ASecondCopyOnAFolderInUseExitsWithOneLineAndTouchesNothing) {
    testing_support::TempFolder firstScratch;
    // Has no limit on frames or seconds, so it keeps the folder in use until the test kills it.
    app_test::VolleyProcess first({"--headless", "--data-dir", data_.Path()}, firstScratch.Path());
    ASSERT_TRUE(first.WaitForErr(STARTED)) << testing_support::ReadBytes(firstScratch.Child("stderr.txt"));
    // Frozen, so that whatever changes in the folder is the second copy's doing; the temporary
    // stands for one of the first copy's writes under way.
    ASSERT_TRUE(first.Freeze());
    testing_support::WriteBytes(data_.Child(STALE_TEMPORARY), "being written");
    // Taken after the temporary was written, so the comparison includes it: a second copy that
    // cleared the folder before checking for the first would be noticed.
    const auto before = Stamps(data_.Path());

    // Limited to 60 frames so that, if it were wrongly let in, it would end by itself and fail the
    // checks below.
    const auto second = Run({"--headless", "--frames", "60", "--data-dir", data_.Path()});
    ::kill(first.Pid(), SIGCONT);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.out, "");
    // The whole of stderr is compared, so a notice about removed files or a loaded scene before
    // this line would fail too.
    EXPECT_EQ(second.err,
              "volley: another copy of the game is using the data folder '" + data_.Path() + "'\n");
    EXPECT_EQ(Stamps(data_.Path()), before);
    EXPECT_TRUE(first.Kill()) << "the first copy plays on";
}

// A killed process has no chance to tidy up, so the lock must end with the process itself; one
// that depended on an orderly exit would shut the player out of the folder.
TEST_F(VolleyRunTest, AKilledCopysLockIsFreeAtTheNextStart) {
    {
        testing_support::TempFolder firstScratch;
        app_test::VolleyProcess first({"--headless", "--data-dir", data_.Path()}, firstScratch.Path());
        ASSERT_TRUE(first.WaitForErr(STARTED));
        ASSERT_TRUE(first.Kill());
    }
    // Written once the first copy is dead, so only the next start can remove it. Together with the
    // test above this fixes the rule: the copy that holds the lock clears temporaries, and one
    // that is refused leaves them alone.
    testing_support::WriteBytes(data_.Child(STALE_TEMPORARY), "torn");
    const auto next = Run({"--headless", "--frames", "1", "--data-dir", data_.Path()});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err.find("another copy"), std::string::npos) << next.err;
    EXPECT_FALSE(std::filesystem::exists(data_.Child(STALE_TEMPORARY))) << "cleared under the lock";
}

}  // namespace
}  // namespace app
