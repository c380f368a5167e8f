/*
 * Checks the fading of canvas groups and the blendable values behind it, by running frames of a
 * known length and reading the results. Show, Hide and Toggle just set a target; the alpha moves
 * towards it frame by frame and lands exactly on it once less than 0.01 is left. Input follows the
 * drawn alpha, and the speed must depend on elapsed time, not on the number of frames. The numbers
 * in the checks come from the exponential approach with a smoothing of 15.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ui/BlendableFloat.h"
#include "game/framework/ui/BlendableQuaternion.h"
#include "game/framework/ui/BlendableVector3.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::CanvasVisibilityController;

namespace {

class CanvasVisibilityTest : public ::testing::Test {
protected:
    // The settings are made after AddComponent but inside the scope, and startHidden is still in
    // force when the controller snaps. The group sits on a child object, so the controller has to
    // find it below itself. Each call points "group" at the newest one.
    CanvasVisibilityController& MakeController(bool startHidden, float smoothing = 15.0f) {
        ConstructionScope scope;
        GameObject& object = GameObject::Create("Panel");
        group = &GameObject::Create("Group", &object.transform()).AddComponent<CanvasGroup>();
        CanvasVisibilityController& controller = object.AddComponent<CanvasVisibilityController>();
        controller.startHidden = startHidden;
        controller.alpha.smoothing = smoothing;
        return controller;
    }
    testing_support::TestWorld test;
    CanvasGroup* group = nullptr;
};

TEST_F(CanvasVisibilityTest, SnapsAtCreationThenFadesAfterEachFrame) {
    CanvasVisibilityController& controller = MakeController(true);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);

    controller.Show();
    EXPECT_EQ(group->alpha, 0.0f);  // only the target changed
    int framesToInput = 0;
    // Input opens once the alpha is above 0.99, not when Show is called. The limit of 100 keeps a
    // failure from looping forever.
    while (!group->blocksRaycasts && framesToInput < 100) {
        test.RunFrames(1);
        ++framesToInput;
        if (!group->blocksRaycasts) {
            EXPECT_LE(group->alpha, 0.99f);
        }
    }
    EXPECT_GT(group->alpha, 0.99f);
    // ln(100) / 15 s to settle: within 0.01 after about 19 frames at 60 Hz, then exactly 1.
    test.RunFrames(20);
    EXPECT_EQ(group->alpha, 1.0f);

    controller.Hide();
    test.RunFrames(1);
    EXPECT_FALSE(group->blocksRaycasts);  // input stops long before the group is invisible
    // One frame at 60 Hz leaves e^-0.25, about 0.78, so the panel is still clearly visible.
    EXPECT_GT(group->alpha, 0.5f);
    test.RunSeconds(0.5);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(CanvasVisibilityTest, ZeroOrNegativeSmoothingFreezesTheValue) {
    for (float smoothing : {0.0f, -3.0f}) {
        CanvasVisibilityController& controller = MakeController(true, smoothing);
        controller.Show();
        test.RunSeconds(1);
        EXPECT_EQ(group->alpha, 0.0f);
        // Even -3 reads back as 0. A negative rate would otherwise drive the value away from its
        // target.
        EXPECT_EQ(controller.alpha.smoothing, 0.0f);
    }
}

TEST_F(CanvasVisibilityTest, ToggleReversesByTheTargetAlone) {
    CanvasVisibilityController& controller = MakeController(true);
    controller.Toggle();
    test.RunFrames(2);
    // Two frames from 0 give 1 - e^-0.5, about 0.39. A toggle that went by the visible alpha would
    // take this as hidden and show the panel again.
    EXPECT_LT(group->alpha, 0.5f);
    controller.Toggle();
    EXPECT_EQ(controller.alpha.targetValue, 0.0f);
}

TEST_F(CanvasVisibilityTest, GameTimeControllersStopAtTimeScaleZeroRealTimeOnesGoOn) {
    CanvasVisibilityController& scaled = MakeController(true);
    // Saved here because the next MakeController overwrites "group".
    CanvasGroup* scaledGroup = group;
    CanvasVisibilityController& real = MakeController(true);
    real.alpha.useUnscaledTime = true;
    scaled.Show();
    real.Show();
    Time::SetTimeScale(0);
    // One second of frames, while a fade needs about 0.31 s, so the real-time panel has time to
    // finish.
    test.RunFrames(60);
    Time::SetTimeScale(1);
    EXPECT_EQ(scaledGroup->alpha, 0.0f);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST(BlendableTest, LongFramesLandExactlyAndTheRotationFormIsLinear) {
    testing_support::TestWorld test;
    game::BlendableFloat value;
    value.smoothing = 100;
    value.targetValue = 3;
    test.platform().SetFrameDeltaSeconds(1.0);
    test.RunFrames(1);  // frame time capped at a third of a second: factor 1 - e^-33
    value.Blend(1);
    // What is left, 3 times e^-33, is far below 0.01, so the value is set to the target itself and
    // an exact comparison holds.
    EXPECT_EQ(value.currentValue, 3.0f);

    game::BlendableVector3 vector;
    vector.smoothing = 300;
    vector.targetValue = {1, 2, 3};
    vector.Blend(1);
    EXPECT_EQ(vector.currentValue, Vector3(1, 2, 3));

    game::BlendableQuaternion rotation;
    rotation.currentValue = Quaternion(1, 0, 0, 0);
    rotation.targetValue = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    // The rotation uses smoothing times frame time directly as its fraction, and dividing by the
    // frame time makes that 0.5. The exponential form would give 1 - e^-0.5, about 0.39, and so
    // about 35 degrees instead of 45.
    rotation.smoothing = 0.5f / Time::deltaTime();  // t = 0.5: half way
    rotation.Blend(1);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation.currentValue)), 45.0f, 0.01f);
}

}  // namespace

namespace {

// ln(100) / 15 s after Show the remaining distance falls below 0.01 and the value snaps onto the
// target, whatever the frame rate.
class CanvasFadeRateTest : public ::testing::TestWithParam<int> {};

TEST_P(CanvasFadeRateTest, SettlesExactlyAfterTheSameTimeAtAnyFrameRate) {
    testing_support::TestWorld test;
    const double frameSeconds = 1.0 / GetParam();
    test.platform().SetFrameDeltaSeconds(frameSeconds);
    CanvasGroup* group = nullptr;
    CanvasVisibilityController* controller = nullptr;
    {
        // The block closes the scope before the first frame runs.
        ConstructionScope scope;
        GameObject& object = GameObject::Create("Panel");
        group = &object.AddComponent<CanvasGroup>();
        controller = &object.AddComponent<CanvasVisibilityController>();
        controller->startHidden = true;
    }
    const double settleSeconds = std::log(100.0) / 15.0;
    for (float target : {1.0f, 0.0f}) {
        target == 1.0f ? controller->Show() : controller->Hide();
        int frames = 0;
        // The exact comparison can end the loop because the value snaps. Without the snap it would
        // creep towards the target until the limit of 1000.
        while (group->alpha != target && frames < 1000) {
            test.RunFrames(1);
            ++frames;
        }
        // The time to settle is about 0.307 s. At 30 Hz that is 9.2 frames, so 10 frames or 0.333
        // s; at 120 Hz 36.8 frames, so 37 or 0.308 s. Rounding up costs less than a frame, which
        // sets the tolerance.
        EXPECT_NEAR(frames * frameSeconds, settleSeconds, frameSeconds + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CanvasFadeRateTest, ::testing::Values(30, 120));

}  // namespace
