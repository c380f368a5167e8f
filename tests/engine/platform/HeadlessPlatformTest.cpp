/*
 * Drives the headless platform the way a main loop would: calls queue input, and PollEvents turns
 * the queue into what the frame sees. A finger shows one phase per poll, so actions that need two
 * phases spread over the polls that follow. Focus changes and the clock also move on with a poll,
 * while settings can be read back at once.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace engine {
namespace {

std::string Describe(const std::vector<Finger>& fingers) {
    // Indexed by the numeric value of the phase, so the names have to stay in the order of the
    // enum.
    static const char* NAMES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::ostringstream text;
    for (const Finger& f : fingers) {
        // Each finger ends with a space, which the expected strings carry too; no fingers give an
        // empty string.
        text << f.id << ":" << NAMES[int(f.phase)] << "@" << f.position.x << "," << f.position.y << " ";
    }
    return text.str();
}

TEST(HeadlessPlatformTest, FingerPhasesFollowTheQueuedActions) {
    // One poll of a script: the actions run first, then PollEvents, then the fingers are compared
    // with the expected text.
    struct Frame {
        std::function<void(HeadlessPlatform&)> actions;
        std::string expected;
    };
    const Vector2 A{100, 200}, B{150, 260}, C{400, 500};
    const struct {
        const char* what;
        std::vector<Frame> frames;
    } scripts[] = {
        {"tap over three frames",
         {{[&](auto& p) { p.PressFinger(0, A); }, "0:Began@100,200 "},
          {[&](auto&) {}, "0:Stationary@100,200 "},
          {[&](auto& p) { p.ReleaseFinger(0); }, "0:Ended@100,200 "},
          {[&](auto&) {}, ""}}},
        {"press and release in one frame still show both phases",
         {{[&](auto& p) {
               // Both calls come before a single poll. Began takes that poll and the release is
               // held for the next, so a quick tap is not lost.
               p.PressFinger(0, A);
               p.ReleaseFinger(0);
           },
           "0:Began@100,200 "},
          {[&](auto&) {}, "0:Ended@100,200 "},
          {[&](auto&) {}, ""}}},
        {"drag: moves coalesce, an unchanged position is stationary",
         {{[&](auto& p) { p.PressFinger(0, A); }, "0:Began@100,200 "},
          {[&](auto& p) {
               // Only the last position before the poll counts: C is never reported.
               p.MoveFinger(0, C);
               p.MoveFinger(0, B);
           },
           "0:Moved@150,260 "},
          {[&](auto& p) { p.MoveFinger(0, B); }, "0:Stationary@150,260 "},
          {[&](auto& p) {
               // A move before a release needs no frame of its own; Ended carries the new
               // position.
               p.MoveFinger(0, C);
               p.ReleaseFinger(0);
           },
           "0:Ended@400,500 "}}},
        {"a move queued with the press waits a frame",
         {{[&](auto& p) {
               // Began reports where the press happened, so the move is left for the next poll.
               p.PressFinger(0, A);
               p.MoveFinger(0, B);
           },
           "0:Began@100,200 "},
          {[&](auto&) {}, "0:Moved@150,260 "}}},
        {"two fingers keep press order and their own phases",
         {{[&](auto& p) { p.PressFinger(3, A); }, "3:Began@100,200 "},
          {[&](auto& p) { p.PressFinger(1, C); }, "3:Stationary@100,200 1:Began@400,500 "},
          {[&](auto& p) {
               // The list follows press order and not id, so 3 stands before 1. Pressed again
               // after its Ended frame, finger 3 goes behind finger 1.
               p.ReleaseFinger(3);
               p.MoveFinger(1, B);
           },
           "3:Ended@100,200 1:Moved@150,260 "},
          {[&](auto& p) { p.PressFinger(3, C); }, "1:Stationary@150,260 3:Began@400,500 "}}},
        {"release then press of the same finger spans frames",
         {{[&](auto& p) { p.PressFinger(0, A); }, "0:Began@100,200 "},
          {[&](auto& p) {
               // One id cannot be Ended and Began in the same frame, so the new press waits for
               // the following poll.
               p.ReleaseFinger(0);
               p.PressFinger(0, B);
           },
           "0:Ended@100,200 "},
          {[&](auto&) {}, "0:Began@150,260 "}}},
        {"cancelling ends every finger down once, as Canceled",
         {{[&](auto& p) {
               p.PressFinger(0, A);
               p.PressFinger(1, B);
           },
           "0:Began@100,200 1:Began@150,260 "},
          {[&](auto& p) { p.CancelAllFingers(); }, "0:Canceled@100,200 1:Canceled@150,260 "},
          {[&](auto&) {}, ""}}},
        {"actions on unknown fingers are ignored",
         {{[&](auto& p) {
               p.MoveFinger(7, A);
               p.ReleaseFinger(8);
           },
           ""}}},
    };
    for (const auto& script : scripts) {
        // A new platform for each script, so fingers left down by one, as in the drag with the
        // queued move, do not reach the next.
        HeadlessPlatform platform;
        int frame = 0;
        for (const Frame& f : script.frames) {
            f.actions(platform);
            platform.PollEvents();
            EXPECT_EQ(Describe(platform.Fingers()), f.expected) << script.what << ", frame " << frame;
            ++frame;
        }
    }
}

TEST(HeadlessPlatformTest, DefaultsAndSettings) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.ScreenSize(), Vector2Int(1080, 1920));
    ScreenRect full = platform.SafeArea();
    EXPECT_EQ(full.width, 1080);
    EXPECT_EQ(full.height, 1920);
    EXPECT_DOUBLE_EQ(platform.FrameDeltaSeconds(), 1.0 / 60.0);
    EXPECT_EQ(platform.IsDevelopmentBuild(), VOLLEY_DEVELOPMENT_BUILD != 0);
    EXPECT_DOUBLE_EQ(platform.DisplayRefreshRate().Value(), 60.0);

    platform.SetScreenSize({720, 1280});
    EXPECT_EQ(platform.SafeArea().height, 1280);  // follows the screen until set
    platform.SetSafeArea({0, 100, 720, 1100});
    EXPECT_EQ(platform.SafeArea().y, 100);
    platform.ClearSafeArea();
    // Clearing drops the inset of 100 set above and goes back to following the screen.
    EXPECT_EQ(platform.SafeArea().y, 0);

    platform.SetRefreshRate({120000, 1001});
    // The rate is a fraction: 120000 / 1001 is about 119.88.
    EXPECT_NEAR(platform.DisplayRefreshRate().Value(), 119.88, 1e-2);
    platform.SetDevelopmentBuild(false);
    EXPECT_FALSE(platform.IsDevelopmentBuild());
    platform.ApplyFramePolicy({60, 0, true});
    EXPECT_EQ(platform.CurrentFramePolicy().targetFrameRate, 60);
    EXPECT_TRUE(platform.CurrentFramePolicy().neverSleep);
    platform.SetClipboardText("copied");
    EXPECT_EQ(platform.ClipboardText(), "copied");
}

TEST(HeadlessPlatformTest, RealtimeAdvancesOneFrameTimePerPoll) {
    HeadlessPlatform platform;
    EXPECT_DOUBLE_EQ(platform.RealtimeSinceStartup(), 0.0);
    platform.SetFrameDeltaSeconds(0.25);
    platform.SetFrameDeltaSeconds(0.0);  // refused
    platform.SetFrameDeltaSeconds(-1.0);
    // Zero and negative times leave the last accepted value in place, so the clock cannot stand
    // still or run backwards.
    EXPECT_DOUBLE_EQ(platform.FrameDeltaSeconds(), 0.25);
    for (int i = 0; i < 4; ++i) platform.PollEvents();
    // Four polls of 0.25 add up to 1.0, without rounding since 0.25 is exact in binary.
    EXPECT_DOUBLE_EQ(platform.RealtimeSinceStartup(), 1.0);
    EXPECT_EQ(platform.PolledFrames(), 4);
}

TEST(HeadlessPlatformTest, FocusChangesArriveWithTheNextPoll) {
    HeadlessPlatform platform;
    platform.QueueFocusChange(false);
    platform.QueueFocusChange(true);
    EXPECT_TRUE(platform.TakeFocusChanges().empty());
    platform.PollEvents();
    // Both changes arrive in queue order; a loss that is regained before the poll is not merged
    // away. Taking them empties the list.
    EXPECT_EQ(platform.TakeFocusChanges(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.TakeFocusChanges().empty());
}

TEST(HeadlessPlatformTest, RequestQuitEndsPolling) {
    HeadlessPlatform platform;
    EXPECT_TRUE(platform.PollEvents());
    platform.RequestQuit();
    // The return value tells the caller whether to go on, so a loop built on it stops at the first
    // poll after the request.
    EXPECT_FALSE(platform.PollEvents());
}

}  // namespace
}  // namespace engine
