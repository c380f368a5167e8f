/*
 * Runs the UI tween shortcuts on a small canvas with one image and checks the values they write. A
 * test starts tweens, steps the world by quarter-second frames and reads the properties back,
 * often halfway, where a linear tween sits midway between start and end. The element starts at
 * position (100, 200) with size (50, 60), and the expected rectangles follow from that.
 */
#include "engine/tween/UiShortcuts.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/Matchers.h"
#include "tests/support/UiTestScene.h"

namespace engine::tween_tests {
namespace {

using testing_support::ExpectNear;

class UiShortcutsTest : public TweenFixture {
protected:
    UiShortcutsTest()
        : canvas(testing_support::MakeUiCanvas("Canvas")),
          element(testing_support::MakeUiImage("Element", canvas.transform(), {100, 200}, {50, 60})) {}

    RectTransform& rect() { return testing_support::RectOf(element); }
    Image& image() { return *element.GetComponent<Image>(); }

    // Declared before element, because members are built in this order and element's parent is
    // this canvas.
    GameObject& canvas;
    GameObject& element;
};

TEST_F(UiShortcutsTest, MoveAndResizeTheRectangle) {
    TweenAnchorPos(rect(), {300, 400}, 1.0f).SetEase(Ease::Linear);
    TweenSizeDelta(rect(), {150, 160}, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2);
    ExpectNear(rect().anchoredPosition(), {200, 300});
    ExpectNear(rect().sizeDelta(), {100, 110});

    // The first move still has half its second to run. In these two frames it brings x to 300,
    // while this later tween decides y, which ends at 0 instead of 400.
    TweenAnchorPosY(rect(), 0.0f, 0.5f).SetEase(Ease::Linear);
    world.RunFrames(2);
    ExpectNear(rect().anchoredPosition(), {300, 0});
    TweenAnchorPosX(rect(), 0.0f, 0.25f);
    world.RunFrames(1);
    ExpectNear(rect().anchoredPosition(), {0, 0});
}

TEST_F(UiShortcutsTest, ColoursAlphasFillsAndSliders) {
    Text& label = element.AddComponent<Text>();
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    Slider& slider = element.AddComponent<Slider>();
    image().color = Color{1, 0, 0, 1};

    TweenColor(image(), Color{0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    TweenAlpha(label, 0.0f, 1.0f).SetEase(Ease::Linear);
    TweenAlpha(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    TweenFillAmount(image(), 0.0f, 1.0f).SetEase(Ease::Linear);
    TweenValue(slider, 1.0f, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2);
    ExpectNear(image().color, Color{0.5f, 0, 0.5f, 1});
    ExpectNear(label.color, Color{1, 1, 1, 0.5f});  // alpha alone
    EXPECT_FLOAT_EQ(group.alpha, 0.75f);
    EXPECT_FLOAT_EQ(image().fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST_F(UiShortcutsTest, PunchAndShakeEndWhereTheyStarted) {
    TweenPunchAnchorPos(rect(), {40, 0}, 1.0f);
    world.RunFrames(1);
    EXPECT_NE(rect().anchoredPosition().x, 100.0f);
    // Five frames in all make 1.25 s, past the one-second punch, so the offset must be gone.
    world.RunFrames(4);
    ExpectNear(rect().anchoredPosition(), {100, 200});

    TweenShakeAnchorPos(rect(), 1.0f, 30.0f);
    world.RunFrames(5);
    ExpectNear(rect().anchoredPosition(), {100, 200});
}

TEST_F(UiShortcutsTest, EachTweenIsTargetedAtItsElement) {
    TweenHandle move = TweenAnchorPos(rect(), {0, 0}, 5.0f);
    TweenHandle fade = TweenAlpha(image(), 0.0f, 5.0f);
    // Kill counts one, since the move is targeted at the RectTransform and the fade at the Image,
    // although both sit on the same object.
    EXPECT_EQ(Tweens::Kill(rect()), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fade.IsActive());

    Object::Destroy(element);
    world.RunFrames(1);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace engine::tween_tests
