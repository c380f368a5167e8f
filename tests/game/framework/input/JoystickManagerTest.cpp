// The floating joystick driven through real touches: where the cradle lands, how the stick and
// the marker follow the drag, the shaped output, and the glide back to rest.

#include "game/framework/input/JoystickManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/VectorMath.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "tests/game/framework/input/TouchScene.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using engine::Vector2;
using engine::Vector3;

// Plays touches into a JoystickManager and checks the parts it moves and the output it gives.
// Build assembles the joystick under the scene's canvas with a GameManager, whose StartGame and
// EndGame switch it on and off. A press alone gives no output; the first continue frame places the
// cradle, later ones move the stick and set screenDelta, and a release clears the output and lets
// the parts glide home. The tests run one frame after Build, before the first touch.
constexpr float RANGE_PIXELS = 108.0f;  // stickRange 0.1 on a screen 1080 wide

// Measures the angle between two rotations instead of subtracting degrees, so 180 and -180 count
// as the same direction.
float DegreesFrom(engine::Quaternion rotation, float zDegrees) {
    return engine::Angle(rotation, engine::Euler(0.0f, 0.0f, zDegrees));
}

class JoystickManagerTest : public ::testing::Test {
protected:
    // The SDK state is static and outlasts a test, so it is reset on both sides of each one.
    JoystickManagerTest() : scene(test) { engine::PublisherSdk::ResetForTests(); }
    ~JoystickManagerTest() override { engine::PublisherSdk::ResetForTests(); }

    JoystickManager& Build(bool fadeOutAtRelease, float stickRange = 0.1f) {
        engine::ConstructionScope scope;
        gameManager = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        engine::GameObject& root =
            engine::GameObject::CreateWith<engine::RectTransform>("Joystick", &scene.canvas->transform());
        root.AddComponent<engine::CanvasGroup>();
        fader = &root.AddComponent<CanvasVisibilityController>();
        fader->startHidden = fadeOutAtRelease;
        cradle = &input_test::RectOf(input_test::MakeUiImage("Cradle", root.transform(), {0, 0}, {200, 200}));
        // Stick and marker are children of the cradle and move with it. The stick's local position
        // is thus its offset from the cradle, which the glide checks rely on.
        stick = &input_test::RectOf(input_test::MakeUiImage("Stick", *cradle, {0, 0}, {80, 80}));
        marker = &input_test::RectOf(input_test::MakeUiImage("Marker", *cradle, {0, 0}, {40, 120}));
        JoystickManager& joystick = root.AddComponent<JoystickManager>();
        joystick.fadeOutAtRelease = fadeOutAtRelease;
        joystick.stickRange = stickRange;
        joystick.stickResetSmoothing = 10.0f;
        joystick.screenRestPosition = {0.5f, 0.25f};
        // Squaring makes the curve visible in the output: half the range gives 0.25 instead of
        // 0.5, while a full push still gives 1.
        joystick.inputCurve = [](float length) { return length * length; };
        joystick.cradle = cradle;
        joystick.stick = stick;
        joystick.directionIndicator = marker;
        return joystick;
    }

    void Press(Vector2 at) { test.Press(at); }
    void Move(Vector2 to) { test.Move(to); }
    void Release() { test.Release(); }

    testing_support::TestWorld test;
    input_test::TouchScene scene;
    GameManager* gameManager = nullptr;
    CanvasVisibilityController* fader = nullptr;
    engine::RectTransform* cradle = nullptr;
    engine::RectTransform* stick = nullptr;
    engine::RectTransform* marker = nullptr;
};

TEST_F(JoystickManagerTest, RestsAtAPointMeasuredInScreenWidthAndHeightAndIgnoresTouchesBeforeTheLevel) {
    JoystickManager& joystick = Build(false);
    // Read before any frame has run, so the cradle must already be at rest when Build returns.
    ExpectNear(cradle->position(), {540, 480, 0});  // y is a quarter of 1920
    EXPECT_FALSE(marker->gameObject().activeSelf());

    test.RunFrames(1);
    // StartGame has not been called, so the whole drag must leave the joystick untouched.
    Press({200, 300});
    Move({220, 320});
    Move({300, 320});
    EXPECT_FALSE(joystick.isActive);
    EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
    ExpectNear(cradle->position(), {540, 480, 0});
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

TEST_F(JoystickManagerTest, TheStickFollowsTheFingerUpToItsRangeAndTheMarkerPointsAlongTheDrag) {
    struct Case {
        std::string name;
        Vector2 drag;         // pixels from where the first continue frame found the finger
        Vector2 stickOffset;  // pixels from the cradle
        Vector2 output;
        float markerDegrees;
    };
    // The output is the drag's direction times the curve of its length over the range, capped at
    // 1. 54 / 108 = 0.5 gives 0.25. The drag (-64.8, 86.4) is exactly 108 long, so its output is
    // its direction, (-0.6, 0.8). The marker's zero is straight up and positive angles turn left,
    // hence 36.87 degrees for that drag and -90 for one to the right.
    const std::vector<Case> cases = {
        {"right, half the range", {54, 0}, {54, 0}, {0.25f, 0}, -90.0f},
        {"down, past the rim", {0, -300}, {0, -RANGE_PIXELS}, {0, -1}, 180.0f},
        {"up and left, exactly the range", {-64.8f, 86.4f}, {-64.8f, 86.4f}, {-0.6f, 0.8f}, 36.8699f},
        {"up, twice the range", {0, 2 * RANGE_PIXELS}, {0, RANGE_PIXELS}, {0, 1}, 0.0f},
    };

    JoystickManager& joystick = Build(false);
    test.RunFrames(1);
    gameManager->StartGame();
    // One joystick serves all the cases, so each also proves that the release before it left
    // nothing behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 press{400, 700};
        // The landing differs from the press by (20, -10), which shows that the cradle goes to the
        // finger's place in the first continue frame and not to the press point.
        const Vector2 landing{420, 690};
        Press(press);
        EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
        Move(landing);  // the first continue places the cradle here, with no output yet
        ExpectNear(cradle->position(), {landing, 0});
        ExpectNear(stick->position(), {landing, 0});
        EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
        EXPECT_TRUE(marker->gameObject().activeSelf());

        Move(landing + c.drag);
        ExpectNear(stick->position(), {landing + c.stickOffset, 0});
        EXPECT_NEAR(joystick.screenDelta.x, c.output.x, 1e-4f);
        EXPECT_NEAR(joystick.screenDelta.y, c.output.y, 1e-4f);
        EXPECT_LT(DegreesFrom(marker->rotation(), c.markerDegrees), 0.01f);
        ExpectNear(cradle->position(), {landing, 0});  // the cradle stays put during the drag

        Release();
        EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
        EXPECT_FALSE(marker->gameObject().activeSelf());
        EXPECT_LT(DegreesFrom(marker->rotation(), 0.0f), 0.01f);
        // Long enough for the glide to finish, so the next case starts from rest.
        test.RunSeconds(2.0);
    }
}

TEST_F(JoystickManagerTest, AfterTheReleaseStickAndCradleGlideBackToRestFromTheNextFrame) {
    JoystickManager& joystick = Build(false);
    test.RunFrames(1);
    gameManager->StartGame();
    Press({300, 900});
    // A move to the same point supplies the continue frame that places the cradle. Without it the
    // next move would place the cradle and the stick would have no offset.
    Move({300, 900});
    Move({300 + RANGE_PIXELS, 900});
    const Vector3 offset = stick->localPosition();
    ASSERT_NEAR(offset.x, RANGE_PIXELS, 1e-3f);

    Release();  // the touch is only ending in this frame: nothing glides yet
    ExpectNear(stick->localPosition(), offset);
    ExpectNear(cradle->position(), {300, 900, 0});

    test.RunFrames(1);
    // The share of the remaining way covered in one frame at smoothing 10, about 0.154. The
    // stick's offset drops from 108 to about 91.4 and the cradle goes from x = 300 to about 336.8.
    const float step = 1.0f - std::exp(-10.0f / 60.0f);
    ExpectNear(stick->localPosition(), offset * (1.0f - step));
    ExpectNear(cradle->position(),
               Vector3(300, 900, 0) + (Vector3(540, 480, 0) - Vector3(300, 900, 0)) * step);

    test.RunSeconds(2.0);
    // The glide covers a share of what is left each frame and so only approaches its goal, which
    // is why these checks allow 0.01.
    ExpectNear(stick->localPosition(), {0, 0, 0}, 0.01f);
    ExpectNear(cradle->position(), {540, 480, 0}, 0.01f);
    // Set again after the release, so the next touch places the cradle anew.
    EXPECT_TRUE(joystick.firstTouch);
}

TEST_F(JoystickManagerTest, TheLevelsEndInMidDragClearsTheOutputAndFadesOutAtOnce) {
    JoystickManager& joystick = Build(true);
    test.RunFrames(1);
    // The tests read the fade's target and not its current alpha, which would depend on how far
    // the fade has got.
    EXPECT_EQ(fader->alpha.targetValue, 0.0f);
    gameManager->StartGame();
    Press({300, 900});
    Move({300, 900});
    EXPECT_EQ(fader->alpha.targetValue, 1.0f);
    Move({300, 900 + RANGE_PIXELS});
    ASSERT_GT(joystick.screenDelta.y, 0.99f);

    // The finger is still down here, so the clearing below comes from the level's end and not from
    // a release.
    gameManager->EndGame(true);
    EXPECT_FALSE(joystick.isActive);
    EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
    EXPECT_FALSE(marker->gameObject().activeSelf());
    EXPECT_EQ(fader->alpha.targetValue, 0.0f);

    // The finger is still down, but an inactive joystick ignores it and its stick goes home;
    // in fade mode the cradle stays where it was.
    Move({300, 900 + 2 * RANGE_PIXELS});
    test.RunSeconds(2.0);
    EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
    ExpectNear(stick->localPosition(), {0, 0, 0}, 0.01f);
    ExpectNear(cradle->position(), {300, 900, 0});
}

TEST_F(JoystickManagerTest, AZeroRangeKeepsTheStickStillInsteadOfDividingByZero) {
    JoystickManager& joystick = Build(false, 0.0f);
    test.RunFrames(1);
    gameManager->StartGame();
    Press({300, 900});
    Move({300, 900});
    // Dividing the drag by the range would give no usable number here. The output stays zero and
    // the stick stays on the cradle, but the marker still turns, as it needs only the direction.
    Move({400, 900});
    EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
    ExpectNear(stick->position(), {300, 900, 0});
    EXPECT_LT(DegreesFrom(marker->rotation(), -90.0f), 0.01f);
}

TEST_F(JoystickManagerTest, SwitchingOffReleasesLikeTheLevelsEnd) {
    JoystickManager& joystick = Build(false);
    test.RunFrames(1);
    // Switches the joystick on directly, without starting a level.
    joystick.SetActive(true);
    Press({300, 900});
    Move({300, 900});
    // 50 pixels are 0.46 of the range, so the output is about 0.21 before the switch clears it.
    Move({350, 900});
    ASSERT_GT(joystick.screenDelta.x, 0.0f);
    joystick.SetActive(false);
    EXPECT_EQ(joystick.screenDelta, Vector2(0, 0));
    EXPECT_TRUE(joystick.firstTouch);
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
