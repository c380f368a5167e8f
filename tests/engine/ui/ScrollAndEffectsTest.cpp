/*
 * Drives a scroll view with simulated finger drags and direct calls, then plays two UI effects
 * against a clock. The scroll tests share a fixture that builds a view with taller content; each
 * test sets movement type or inertia on the scroll before dragging, then reads the content's
 * anchored y and the normalised position. The effect test needs no canvas: it puts both effects on
 * one object, runs the world or advances an effect by hand, and reads its progress.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIShine.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

// The view is centred here and drags start here, so the finger goes down inside the view.
constexpr Vector2 CENTRE{540, 960};

class ScrollRectTest : public UiTestScene {
protected:
    // A 600 x 600 view over content 1600 tall, its top at the view's top.
    ScrollRectTest() {
        GameObject& canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        GameObject& view = MakeImage("View", canvas.transform(), CENTRE, {600, 600});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject& contentObject = GameObject::CreateWith<RectTransform>("Content", &view.transform());
        content = &RectOf(contentObject);
        // Stretched across the view's width and hung from its top edge. With the pivot at the top
        // too, anchored y is how far the content has been scrolled up, from 0 to 1600 - 600 =
        // 1000.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1600});
        content->SetAnchoredPosition({0, 0});
        scroll->content = Ref<RectTransform>(content);
    }
    void DragBy(Vector2 delta) {
        // The first 20 pixels go the same way as the drag and only start it. The second move adds
        // the whole delta, so a drag of 300 scrolls by 300, not 320.
        Press(CENTRE);
        Move(CENTRE + Vector2(0, 20) * (delta.y < 0 ? -1.0f : 1.0f));  // past the threshold
        Move(CENTRE + Vector2(0, 20) * (delta.y < 0 ? -1.0f : 1.0f) + delta);
        Release();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 1000, 1e-3f);
    // A quarter of the way up from the bottom: (1 - 0.25) * 1000 = 750.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 750, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, DragScrollsAndClampedContentStopsAtItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    DragBy({0, 300});
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
    // From 300 this would reach 5300, so it stops at the end of the travel, 1000.
    DragBy({0, 5000});
    EXPECT_NEAR(content->anchoredPosition().y, 1000, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    DragBy({0, -5000});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndInertiaCoasts) {
    scroll->inertia = false;
    std::vector<Vector2> positions;
    scroll->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p); });
    DragBy({0, -200});  // pulls the top down past its rest
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -200.0f);  // it resists the pull
    test.RunSeconds(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_FALSE(positions.empty());

    scroll->inertia = true;
    scroll->SetVerticalNormalizedPosition(0.5f);  // well inside the bounds
    scroll->SetVelocity({0, 1000});
    test.RunFrames(1);
    // The start was 500, the middle of the travel, so one frame of coasting upward must already
    // show.
    const float afterOne = content->anchoredPosition().y;
    EXPECT_GT(afterOne, 500.0f);
    test.RunSeconds(1.0);
    EXPECT_GT(content->anchoredPosition().y, afterOne);
    // After about a second less than a fifth of the starting speed may remain.
    EXPECT_LT(scroll->velocity().y, 1000.0f * 0.2f);
}

TEST(UIEffectTest, PlayRunsProgressOverTheDuration) {
    testing_support::TestWorld test;
    GameObject& heart = GameObject::CreateWith<RectTransform>("Heart");
    auto& dissolve = heart.AddComponent<UIDissolve>();
    dissolve.duration = 0.5f;
    test.RunFrames(1);
    EXPECT_FALSE(dissolve.isPlaying());
    EXPECT_FLOAT_EQ(dissolve.progress(), 0.0f);

    dissolve.Play();
    test.RunSeconds(0.25);
    EXPECT_TRUE(dissolve.isPlaying());
    // Half of the 0.5 second duration has run; the tolerance allows for whole frames.
    EXPECT_NEAR(dissolve.progress(), 0.5f, 0.05f);
    test.RunSeconds(0.5);
    EXPECT_FALSE(dissolve.isPlaying());
    EXPECT_FLOAT_EQ(dissolve.progress(), 1.0f);  // stays dissolved
    dissolve.Stop();
    EXPECT_FLOAT_EQ(dissolve.progress(), 0.0f);

    // A looping shine on real time keeps going while the game is paused.
    auto& shine = heart.AddComponent<UIShine>();
    shine.duration = 0.4f;
    shine.loop = true;
    shine.loopDelay = 0.1f;
    shine.ignoreTimeScale = true;
    Time::SetTimeScale(0.0f);
    shine.Play();
    test.RunFrames(40);
    EXPECT_TRUE(shine.isPlaying());
    shine.Advance(0.1f);
    // A whole loop is 0.4 of shine plus 0.1 of delay, so advancing by 0.5 must land on the same
    // progress.
    const float before = shine.progress();
    shine.Advance(0.5f);  // one whole loop later
    EXPECT_NEAR(shine.progress(), before, 1e-4f);
    // The time scale is shared by the whole process, so it has to go back to 1 for the tests that
    // follow.
    Time::SetTimeScale(1.0f);
}

}  // namespace
