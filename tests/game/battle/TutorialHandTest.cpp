/*
 * Plays the tutorial hand's animations in simulated time and reads opacity, scale, tilt and
 * position at chosen moments. The fixture places a picture inside a slot, gives it to the hand and
 * runs one frame before each test starts an animation. The tests then interrupt an animation with
 * Hide, or follow one to the start of its next loop, so their waits depend on the lengths of the
 * fades and swings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/battle/hand/TutorialHand.h"
#include "tests/support/UiTestScene.h"

namespace game {
namespace {

using engine::Vector3;

class TutorialHandTest : public ::testing::Test {
protected:
    TutorialHandTest() {
        // The scope stays open until the constructor ends, so the hand has its picture before the
        // scope closes.
        engine::ConstructionScope scope;
        engine::GameObject& canvas = testing_support::MakeUiCanvas("Canvas");
        engine::GameObject& slot =
            testing_support::MakeUiElement("Hand", canvas.transform(), START, {100, 100});
        picture = testing_support::MakeUiImage("Picture", slot.transform(), {50, 50}, {100, 100})
                      .GetComponent<engine::Image>();
        hand = &slot.AddComponent<TutorialHand>();
        hand->img = picture;
    }
    void SetUp() override { test.RunFrames(1); }

    float Opacity() const { return picture->color.a; }

    static constexpr engine::Vector2 START{300, 400};
    testing_support::TestWorld test;
    engine::Image* picture = nullptr;
    TutorialHand* hand = nullptr;
};

// Hide right after an animation began still ends invisible: the fade-in is stopped first.
TEST_F(TutorialHandTest, HideSoonAfterAnyAnimationStillEndsInvisible) {
    const std::function<void(TutorialHand&)> animations[] = {
        [](TutorialHand& h) { h.AnimateClicked(); },
        [](TutorialHand& h) {
            h.AnimateLoopDragMovement({700, 400, 0});
        },
        [](TutorialHand& h) {
            h.AnimateDragMovement({700, 400, 0});
        },
        [](TutorialHand& h) { h.Show(); },
    };
    // The four animations share one hand, so from the second on each begins at the opacity 0 that
    // the previous Hide left.
    for (size_t i = 0; i < std::size(animations); ++i) {
        SCOPED_TRACE(i);
        animations[i](*hand);
        test.RunSeconds(0.2);
        hand->Hide();
        // The extra 0.6 s gives a fade-in that was still running time to raise the opacity again,
        // which the check would catch.
        test.RunSeconds(TutorialHand::FADE_OUT_SECONDS + 0.6);
        EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    }
}

TEST_F(TutorialHandTest, HideLeavesTheClickLoopsWhereTheyStandAndTheNextClickRestartsThem) {
    hand->AnimateClicked();
    test.RunSeconds(0.75);  // near the end of the first swing
    hand->Hide();
    // Both values are read directly after Hide and compared again half a second later, so a loop
    // that was still running would show.
    const Vector3 scale = picture->transform().localScale();
    const float tilt = picture->transform().localEulerAngles().z;
    EXPECT_LT(scale.x, 1.0f);
    EXPECT_GT(tilt, 1.0f);
    test.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(picture->transform().localScale().x, scale.x);
    EXPECT_FLOAT_EQ(picture->transform().localEulerAngles().z, tilt);

    hand->AnimateClicked();
    test.RunFrames(1);
    // One frame into the new loop the picture is close to scale 1 and tilt 0, so the click starts
    // from the rest pose and not from the pose it was stopped in.
    EXPECT_NEAR(picture->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(picture->transform().localEulerAngles().z, 0.0f, 1.0f);
}

TEST_F(TutorialHandTest, TheDragGestureFadesInMovesFadesOutAndReturnsToItsStartEveryLoop) {
    const Vector3 start = picture->transform().position();
    hand->defaultPos = start;
    const Vector3 target{700, 400, 0};
    hand->AnimateDragMovement(target);
    // At 0.5 s the fade-in is complete and the move is under way, so both can be checked at one
    // moment.
    test.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    EXPECT_GT(picture->transform().position().x, start.x);
    test.RunSeconds(0.55);  // the move has ended; the fade-out runs
    EXPECT_NEAR(picture->transform().position().x, target.x, 0.5f);
    EXPECT_LT(Opacity(), 1.0f);
    // The total is now 1.25 s, about 0.04 s into the second loop. The tolerance of 40 allows for
    // the distance already covered again.
    test.RunSeconds(0.2);  // past 1.21 s: the next loop starts at the beginning
    EXPECT_NEAR(picture->transform().position().x, start.x, 40.0f);
}

}  // namespace
}  // namespace game
