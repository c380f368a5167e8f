/*
 * Checks how canvases scale to the screen, pass group settings down, sort into draw batches and
 * find the canvas above them. The scaler table calls ComputeScaleFactor on a bare scaler, while
 * the scene tests build a small hierarchy and read results back through RectTransform,
 * CanvasGroup, Image and UISystem. Each scene test changes its hierarchy step by step, so later
 * expectations depend on what earlier steps left set. Results are read straight after a change,
 * with no frame in between, except after Object::Destroy, where one frame runs first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

struct ScalerCase {
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 reference;
    Vector2 screen;
    float expected;
};

TEST(CanvasScalerTest, ScaleFactorFollowsModeAndMatch) {
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    // On a 2160x1920 screen the 1080x1920 reference gives a width ratio of 2 and a height ratio of
    // 1, so each rule yields a different number. Match 0 takes the width, match 1 the height, and
    // 0.5 blends them by powers: 2^0.5 * 1^0.5 = sqrt(2), not the average 1.5. Expand takes the
    // smaller ratio and Shrink the larger. A zero reference width would divide by zero, so the
    // factor falls back to 1.
    const ScalerCase cases[] = {
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, {540, 960}, {1080, 1920}, 2.0f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, {1080, 1920}, {2160, 1920}, 2.0f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.0f, {1080, 1920}, {2160, 1920}, 1.0f},
        {Mode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         0.5f,
         {1080, 1920},
         {2160, 1920},
         std::sqrt(2.0f)},
        {Mode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         7.0f,
         {1080, 1920},
         {2160, 1920},
         1.0f},  // clamped
        {Mode::ScaleWithScreenSize, Match::Expand, 0.0f, {1080, 1920}, {2160, 1920}, 1.0f},
        {Mode::ScaleWithScreenSize, Match::Shrink, 0.0f, {1080, 1920}, {2160, 1920}, 2.0f},
        {Mode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         0.0f,
         {0, 1920},
         {2160, 1920},
         1.0f},  // degenerate
        {Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0.0f, {1, 1}, {2160, 1920}, 1.5f},
    };
    for (const ScalerCase& c : cases) {
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        scaler.referenceResolution = c.reference;
        // Set in every case although the constant mode alone returns it: a result of 1.5 in
        // another row would mean the mode was ignored.
        scaler.scaleFactor = 1.5f;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f)
            << "match " << c.matchWidthOrHeight << " screen " << c.screen.x << "x" << c.screen.y;
    }
}

class CanvasTest : public UiTestScene {};

TEST_F(CanvasTest, OverlayRootCoversTheScreenInCanvasPixels) {
    GameObject& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {540, 960};

    RectTransform& root = RectOf(canvas);
    // 1080 / 540 gives a scale of 2, so the root measures 540x960 in its own units while its world
    // corners stay in screen pixels.
    ExpectNear(root.rect().Size(), {540, 960});
    const auto corners = root.GetWorldCorners();
    ExpectNear(Vector2(corners[0]), {0, 0});
    ExpectNear(Vector2(corners[2]), {1080, 1920});

    // A 100-unit square in the top-right corner covers 200 screen pixels.
    GameObject& badge = GameObject::CreateWith<RectTransform>("Badge", &canvas.transform());
    RectTransform& rt = RectOf(badge);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({100, 100});
    const Rect screen = rt.GetScreenRect();
    // Anchor and pivot both sit in the top-right corner, so the square ends at (1080, 1920) and
    // starts 200 pixels before it on each axis.
    ExpectNear(screen.Min(), {880, 1720});
    ExpectNear(screen.Size(), {200, 200});

    // A new screen size shows at the next read, without waiting for a frame.
    test.platform().SetScreenSize({1080, 960});
    // The test leaves the match value unset and the width still decides: 1080 / 540 keeps the
    // scale at 2, which halves the height to 480. Matching the height would give 960 / 960 = 1 and
    // a 1080x960 root.
    ExpectNear(root.rect().Size(), {540, 480});
    ExpectNear(rt.GetScreenRect().Min(), {880, 760});
}

TEST_F(CanvasTest, NestedGroupsMultiplyAlphaAndCombineFlags) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& outer = GameObject::CreateWith<RectTransform>("Outer", &canvas.transform());
    GameObject& inner = GameObject::CreateWith<RectTransform>("Inner", &outer.transform());
    GameObject& leaf = MakeImage("Leaf", inner.transform(), {100, 100}, {10, 10});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    auto& image = *leaf.GetComponent<Image>();
    image.color.a = 0.5f;

    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.4f;
    // The image's own alpha multiplies with both groups: 0.5 * 0.5 * 0.4 = 0.1.
    EXPECT_NEAR(image.EffectiveAlpha(), 0.1f, 1e-6f);

    outerGroup.blocksRaycasts = false;
    innerGroup.interactable = false;
    CanvasGroup::State state = CanvasGroup::StateFor(leaf);
    // Each flag is cleared in a different group, so a false in either one must reach the leaf.
    EXPECT_FALSE(state.blocksRaycasts);
    EXPECT_FALSE(state.interactable);

    // A group that ignores its parents cuts off the outer group.
    innerGroup.ignoreParentGroups = true;
    state = CanvasGroup::StateFor(leaf);
    // Alpha is now the inner 0.4 alone, and the outer blocksRaycasts = false no longer reaches the
    // leaf. The inner group's own interactable = false still does.
    EXPECT_NEAR(state.alpha, 0.4f, 1e-6f);
    EXPECT_TRUE(state.blocksRaycasts);
    EXPECT_FALSE(state.interactable);

    // Disabled groups count for nothing; alpha reads clamped.
    innerGroup.SetEnabled(false);
    // Disabling the inner group also switches off its ignoreParentGroups, so the outer group
    // counts again: its 3.0 reads as 1 and its blocksRaycasts = false is back.
    outerGroup.alpha = 3.0f;
    state = CanvasGroup::StateFor(leaf);
    EXPECT_NEAR(state.alpha, 1.0f, 1e-6f);
    EXPECT_FALSE(state.blocksRaycasts);
    EXPECT_TRUE(state.interactable);
}

TEST_F(CanvasTest, DrawBatchesListCanvasesBackToFrontAndSkipHiddenOnes) {
    // Created first but with the highest order, so a list in creation order would fail. Bottom and
    // SameOrderLater tie at 1 and keep the order they were made in.
    GameObject& top = MakeCanvas("Top", 5);
    GameObject& bottom = MakeCanvas("Bottom", 1);
    GameObject& later = MakeCanvas("SameOrderLater", 1);
    GameObject& a = MakeImage("A", bottom.transform(), {100, 100}, {10, 10});
    MakeImage("B", bottom.transform(), {100, 100}, {10, 10});
    MakeImage("C", top.transform(), {100, 100}, {10, 10});
    GameObject& nested = GameObject::CreateWith<RectTransform>("Nested", &later.transform());
    auto& nestedCanvas = nested.AddComponent<Canvas>();
    MakeImage("D", nested.transform(), {100, 100}, {10, 10});
    auto& group = bottom.AddComponent<CanvasGroup>();
    group.alpha = 0.25f;

    UISystem& ui = test.world().GetSystem<UISystem>();
    auto batches = ui.CollectDrawBatches();
    // Four canvases make three batches, because the nested one does not override the sorting.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].canvas->GetName(), "Bottom");
    EXPECT_EQ(batches[1].canvas->GetName(), "SameOrderLater");
    EXPECT_EQ(batches[2].canvas->GetName(), "Top");
    ASSERT_EQ(batches[0].items.size(), 2u);
    EXPECT_EQ(batches[0].items[0].graphic->GetName(), "A");  // sibling order is draw order
    EXPECT_NEAR(batches[0].items[0].color.a, 0.25f, 1e-6f);
    ASSERT_EQ(batches[1].items.size(), 1u);  // the nested canvas draws inline

    // Three ways to hide: D goes with its disabled canvas instead of passing to the one above, A
    // goes with its inactive object, and Top loses its whole batch. SameOrderLater keeps its batch
    // although nothing is left in it.
    nestedCanvas.SetEnabled(false);
    a.SetActive(false);
    top.GetComponent<Canvas>()->SetEnabled(false);
    batches = ui.CollectDrawBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].items.size(), 1u);
    EXPECT_TRUE(batches[1].items.empty());

    // Overriding the sorting makes a nested canvas a batch of its own.
    nestedCanvas.SetEnabled(true);
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = 9;
    batches = ui.CollectDrawBatches();
    // Top is still disabled, so the three are Bottom, SameOrderLater and the nested canvas, last
    // with order 9.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[2].canvas, &nestedCanvas);
    EXPECT_EQ(batches[2].items.size(), 1u);
}

TEST_F(CanvasTest, TheCanvasAboveFollowsMovesAndCanvasesComingAndGoing) {
    GameObject& outer = MakeCanvas("Outer");
    GameObject& holder = GameObject::CreateWith<RectTransform>("Holder");
    GameObject& inner = GameObject::CreateWith<RectTransform>("Inner", &holder.transform());
    Canvas& canvas = inner.AddComponent<Canvas>();
    EXPECT_TRUE(canvas.isRootCanvas());

    // The canvas's own parent stays the same; it is the holder above it that moves. A cached
    // answer must therefore also be dropped when an ancestor changes parent.
    holder.transform().SetParent(&outer.transform());
    EXPECT_FALSE(canvas.isRootCanvas());
    EXPECT_EQ(canvas.rootCanvas(), outer.GetComponent<Canvas>());
    holder.transform().SetParent(nullptr);
    EXPECT_TRUE(canvas.isRootCanvas());

    Canvas& middle = holder.AddComponent<Canvas>();
    EXPECT_EQ(canvas.rootCanvas(), &middle);
    Object::Destroy(middle);
    // Destroy does its work by the end of the frame, so the canvas above is looked up again only
    // after one has run.
    test.RunFrames(1);
    EXPECT_TRUE(canvas.isRootCanvas());
    EXPECT_EQ(canvas.rootCanvas(), &canvas);
}

}  // namespace
