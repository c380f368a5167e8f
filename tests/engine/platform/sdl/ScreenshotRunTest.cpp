// The volley executable's --screenshot, run as a user would (offscreen, no display).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/sdl/renderer/Screenshot.h"
#include "tests/engine/platform/sdl/PixelChecks.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own for the program's data, its log and the
// screenshot, so one run never finds files left by another.
class ScreenshotRunTest : public ::testing::Test {
protected:
    fs::path folder;
    fs::path executable;

    void SetUp() override {
        // mkdtemp writes the name it chose over the six X's in place, so it needs a writable
        // string, and the folder is taken from that string only afterwards.
        std::string pattern = (fs::temp_directory_path() / "volley-shot-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::error_code error;
        // The link leads to the running test binary, so volley is looked for beside it whatever
        // the working directory is. If the link can't be read, the error is set and the test
        // skips.
        executable = fs::read_symlink("/proc/self/exe", error).parent_path() / "volley";
        if (error || !fs::exists(executable))
            GTEST_SKIP() << "the volley executable is not built next to the tests";
    }
    void TearDown() override {
        // With an error code remove_all doesn't throw. TearDown also runs after a skip in SetUp,
        // so the folder goes then too.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The exit code of volley with these arguments.
    int Run(const std::string& arguments) {
        // Variables set in front of the command reach this one run only and leave the tests' own
        // environment alone.
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null '" +
                                    executable.string() + "' --data-dir '" + (folder / "data").string() +
                                    "' " + arguments + " 2>'" + (folder / "log.txt").string() + "'";
        const int status = std::system(command.c_str());
        // A shell that didn't end normally, or a failed system call, gives -1, which can't be
        // mistaken for the 0, 1 or 2 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ScreenshotRunTest, WindowRunWritesTheLastFrameAtTheScreenSize) {
    const fs::path shot = folder / "shot.png";
    ASSERT_EQ(Run("--seconds 4 --screenshot '" + shot.string() + "'"), 0);
    const FramePixels frame = LoadImagePixels(shot.string());
    EXPECT_EQ(frame.width, 1080);
    EXPECT_EQ(frame.height, 1920);
    EXPECT_GE(sdl_test::DistinctColors(frame), 3u) << "the game's screen after four seconds is not blank";
}

TEST_F(ScreenshotRunTest, HeadlessRunDrawsItsLastFrameOffscreen) {
    const fs::path shot = folder / "small.png";
    ASSERT_EQ(Run("--headless --frames 3 --size 540x960 --screenshot '" + shot.string() + "'"), 0);
    const FramePixels frame = LoadImagePixels(shot.string());
    EXPECT_EQ(frame.width, 540);
    EXPECT_EQ(frame.height, 960);
}

TEST_F(ScreenshotRunTest, UnwritableScreenshotIsRefusedBeforeTheRun) {
    const fs::path shot = folder / "missing-folder" / "shot.png";
    // Code 2 stands for a refusal up front, before the data folder is made; a failure to put the
    // finished picture in place gives 1, as the next test expects.
    EXPECT_EQ(Run("--headless --frames 1 --screenshot '" + shot.string() + "'"), 2);
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(folder / "data")) << "nothing started";
}

TEST_F(ScreenshotRunTest, AScreenshotThatCantReplaceWhatIsInItsPlaceFailsTheRun) {
    const fs::path shot = folder / "shot.png";
    // A file can't be renamed onto a directory, so the run gets as far as its last step and fails
    // there.
    fs::create_directories(shot / "inside");  // a folder in the way of the rename
    EXPECT_EQ(Run("--headless --frames 1 --screenshot '" + shot.string() + "'"), 1);
    EXPECT_TRUE(fs::is_directory(shot / "inside"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

}  // namespace
}  // namespace engine
