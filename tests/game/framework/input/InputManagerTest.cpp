// Touches followed through the platform's fingers and the event system: the three notifications,
// their positions in screen widths, the state sequence and what must not start or end a touch.

#include "game/framework/input/InputManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/game/framework/input/TouchScene.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using engine::Vector2;
using engine::Vector3;
using input_test::SCREEN_WIDTH;
using State = InputManager::TouchState;

// Sends fake fingers through the TouchScene and checks what InputManager reports. The fixture
// listens to the start, continue and end events and appends each one to notes with its data, so a
// test can check the order of the notifications as well as their contents. Press, Move and Release
// each play one frame, which is why a held touch adds one note per call. State that lasts between
// notifications is read from the InputManager itself.
struct Note {
    std::string kind;
    InputManager::TouchData data;
};

// Both axes are divided by the width, so a distance means the same in x and y. The top of the
// 1920-pixel screen is therefore at y = 1.78, not 1.
Vector3 Widths(float px, float py) {
    return {px / SCREEN_WIDTH, py / SCREEN_WIDTH, 0.0f};
}

class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() : scene(test), input(*scene.input) {
        input.TouchStartEvent.AddListener([this](InputManager::TouchData d) {
            notes.push_back({"start", d});
        });
        input.TouchContinueEvent.AddListener([this](InputManager::TouchData d) {
            notes.push_back({"continue", d});
        });
        input.TouchEndEvent.AddListener([this](InputManager::TouchData d) { notes.push_back({"end", d}); });
        // One frame passes before any touch. It must add no note, since the tests count from an
        // empty list.
        test.RunFrames(1);
    }

    void Press(Vector2 at, int finger = 0) { test.Press(at, finger); }
    void Move(Vector2 to, int finger = 0) { test.Move(to, finger); }
    void Release(int finger = 0) { test.Release(finger); }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Note& note : notes) kinds.push_back(note.kind);
        return kinds;
    }
    // Needs at least one note, as back() on an empty vector is undefined. The reference is good
    // only until the next notification, which may move the vector's storage.
    const InputManager::TouchData& Last() const { return notes.back().data; }

    // Members are built in this order and it matters: scene sets itself up through test, and input
    // binds to the InputManager that scene has made.
    testing_support::TestWorld test;
    input_test::TouchScene scene;
    InputManager& input;
    std::vector<Note> notes;
};

TEST_F(InputManagerTest, ADragReportsScreenWidthPositionsAndDeltasThroughTheStateSequence) {
    EXPECT_EQ(input.touchState, State::None);

    Press({540, 960});
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"start"}));
    EXPECT_EQ(input.touchState, State::Start);
    ExpectNear(Last().initialPos, Widths(540, 960));
    ExpectNear(Last().currentPos, Widths(540, 960));
    ExpectNear(Last().absoluteDelta, {0, 0, 0});
    ExpectNear(Last().frameDelta, {0, 0, 0});
    // Unlike the positions in the touch data, this one stays in pixels.
    ExpectNear(input.fingerScreenPos, {540, 960, 0});

    // 540 pixels up on a screen 1080 wide is half a screen width, in y too. The first continue
    // measures its frame delta from the press point.
    Move({540, 1500});
    EXPECT_EQ(input.touchState, State::Continue);
    ExpectNear(Last().currentPos, Widths(540, 1500));
    ExpectNear(Last().absoluteDelta, {0, 0.5f, 0});
    ExpectNear(Last().frameDelta, {0, 0.5f, 0});

    // 270 pixels to the right are 270 / 1080 = 0.25. The absolute delta still counts from the
    // press and keeps the earlier 0.5 in y, while the frame delta holds only this step.
    Move({810, 1500});
    ExpectNear(Last().initialPos, Widths(540, 960));
    ExpectNear(Last().absoluteDelta, {0.25f, 0.5f, 0});
    ExpectNear(Last().frameDelta, {0.25f, 0, 0});
    ExpectNear(input.fingerScreenPos, {810, 1500, 0});

    // Without smoothing a finger at rest moves zero from its first still frame.
    test.RunFrames(1);
    ExpectNear(Last().absoluteDelta, {0.25f, 0.5f, 0});
    ExpectNear(Last().frameDelta, {0, 0, 0});

    Release();
    EXPECT_EQ(input.touchState, State::End);
    ASSERT_EQ(notes.back().kind, "end");
    ExpectNear(Last().currentPos, Widths(810, 1500));
    ExpectNear(Last().absoluteDelta, {0.25f, 0.5f, 0});
    // The data stays readable for the frame in which the state is End. It is cleared to zero
    // afterwards, as the checks two frames later show.
    ExpectNear(input.touchData.currentPos, Widths(810, 1500));

    test.RunFrames(2);
    EXPECT_EQ(input.touchState, State::None);
    ExpectNear(input.touchData.currentPos, {0, 0, 0});
    ExpectNear(input.touchData.initialPos, {0, 0, 0});
    // The three continues are the two moves and the one still frame. Nothing is sent after the
    // end.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue", "continue", "continue", "end"}));
}

TEST_F(InputManagerTest, TapsShorterThanAFrameStartAndEndWithoutContinuing) {
    test.Tap({300, 400});
    test.Tap({700, 1200});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "end", "start", "end"}));
    ExpectNear(notes[1].data.currentPos, Widths(300, 400));
    // The second tap begins from its own press point, with nothing carried over from the first.
    ExpectNear(notes[3].data.initialPos, Widths(700, 1200));
    ExpectNear(notes[3].data.absoluteDelta, {0, 0, 0});
}

TEST_F(InputManagerTest, APressTakenByAButtonAboveTheSurfaceStartsNoTouch) {
    engine::GameObject& buttonObject =
        input_test::MakeUiImage("Button", scene.canvas->transform(), {540, 300}, {400, 200});
    int clicks = 0;
    buttonObject.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });

    // The few pixels of travel stay on the button, so it still counts one click, and no frame of
    // the drag may reach notes.
    test.Drag({540, 300}, {545, 302}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(input.touchState, State::None);

    test.Tap({540, 900});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "end"}));
}

TEST_F(InputManagerTest, ASecondFingerNeitherStartsNorEndsTheTouch) {
    Press({100, 100}, 0);
    Press({900, 1800}, 1);
    Move({900, 1000}, 1);
    Release(1);
    // The three continues come from the first finger, which is held still while the second one
    // presses, moves and lifts, one frame each.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue", "continue", "continue"}));
    for (const Note& note : notes) ExpectNear(note.data.currentPos, Widths(100, 100));

    Move({100, 640}, 0);
    ExpectNear(Last().absoluteDelta, {0, 0.5f, 0});
    Release(0);
    EXPECT_EQ(notes.back().kind, "end");
    ExpectNear(Last().currentPos, Widths(100, 640));
}

TEST_F(InputManagerTest, SmoothedFrameDeltaDecaysWithTheTimeConstant) {
    input.frameDeltaSmoothing = 0.1f;
    Press({0, 0});
    Move({108, 0});  // a tenth of a screen width
    // The first move reports its full length, because the trailing point is still at the press
    // when the notification goes out.
    ExpectNear(Last().frameDelta, {0.1f, 0, 0});

    // The trailing point closes exp(-dt / 0.1) of the gap each frame, after each notification.
    const float keep = std::exp(-(1.0f / 60.0f) / 0.1f);
    test.RunFrames(1);
    EXPECT_NEAR(Last().frameDelta.x, 0.1f * keep, 1e-5f);
    // Thirty still frames in all make half a second, or five time constants: 0.1 * exp(-5) is
    // about 0.0007, small but not yet zero.
    test.RunFrames(29);
    EXPECT_NEAR(Last().frameDelta.x, 0.1f * std::pow(keep, 30.0f), 1e-5f);
    EXPECT_GT(Last().frameDelta.x, 0.0f);
    ExpectNear(Last().absoluteDelta, {0.1f, 0, 0});
}

TEST_F(InputManagerTest, LosingFocusEndsTheTouchAtOnceAndTheLiftedFingerChangesNothing) {
    Press({540, 540});
    Move({540, 1080});
    test.platform().QueueFocusChange(false);
    test.RunFrames(1);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"start", "continue", "end"}));
    // Focus arrives before the frame's own step, which already moves End on to None.
    EXPECT_EQ(input.touchState, State::None);
    ExpectNear(Last().currentPos, Widths(540, 1080));
    ExpectNear(Last().absoluteDelta, {0, 0.5f, 0});

    test.platform().QueueFocusChange(true);
    // The finger was never lifted, yet once focus is back its move and release must not resume the
    // old touch. Only a new press starts one.
    Move({200, 200});
    Release();
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_EQ(input.touchState, State::None);

    test.Tap({540, 540});
    // Three notes from before plus the start and end of this tap.
    EXPECT_EQ(notes.size(), 5u);
}

TEST_F(InputManagerTest, AZeroWidthScreenGivesNoTouch) {
    // Positions are divided by the screen width, so a width of zero leaves no position to report.
    test.platform().SetScreenSize({0, 0});  // a minimised window
    Press({10, 10});
    input.OnPointerDown();  // even when a press reaches it
    Release();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(input.touchState, State::None);
}

TEST_F(InputManagerTest, APointerDownWithoutAFingerOnlyWarns) {
    // Calls the handler directly, with no finger on the platform. The warning must be its only
    // effect.
    input.OnPointerDown();
    EXPECT_EQ(test.log().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"OnPointerDown is called but there is no finger!"}));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(input.touchState, State::None);
    EXPECT_FALSE(input.activeFinger.has_value());
}

}  // namespace
}  // namespace game
