/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle, a local position and world corners, and back again. A table of worked placements runs
 * through one parameterised test, which then rebuilds each placement from its offsets alone. The
 * later tests build small trees by hand, change the child or something above it, and read the
 * child again. The expected numbers rest on size = anchor span x parent size + size delta, with
 * positions measured between pivots.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/math/VectorMath.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

// The first row of vectors is the input, the rest the expected results. `rect` holds x, y, width
// and height relative to the child's own pivot, so its minimum is -pivot x size. For the top strip
// the width is 200 - 40 = 160 and the height 0 + 30, and the pivot (0.5, 1) puts the minimum at
// (-80, -30).
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    // From the parent's pivot, here its centre, to the child's pivot. The top strip's anchors meet
    // the pivot at (0, 50), and the anchored position (0, -5) brings it to (0, 45).
    Vector2 localPosition;
    // Distances of the child's corners from the matching anchor corners: anchoredPosition - pivot
    // x sizeDelta, and anchoredPosition + (1 - pivot) x sizeDelta. The top strip's minimum is 0 +
    // 0.5 x 40 = 20 across and -5 - 30 = -35 up.
    Vector2 offsetMin, offsetMax;
    // The parent stays at the origin, unturned and unscaled, so world corners are the local
    // position plus the rectangle's corners: (0, 45) + (-80, -30) = (-80, 15).
    Vector2 worldBottomLeft, worldTopRight;
};

// Parent: a root rectangle of 200 x 100 centred on the origin.
const PlacementCase PLACEMENT_CASES[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {50, 20},
     {-25, -10, 50, 20},
     {0, 0},
     {-25, -10},
     {25, 10},
     {-25, -10},
     {25, 10}},
    {"bottom-left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 5},
     {50, 20},
     {0, 0, 50, 20},
     {-90, -45},
     {10, 5},
     {60, 25},
     {-90, -45},
     {-40, -25}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {-90, -45, 180, 90},
     {0, 0},
     {10, 5},
     {-10, -5},
     {-90, -45},
     {90, 45}},
    {"top strip",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -5},
     {-40, 30},
     {-80, -30, 160, 30},
     {0, 45},
     {20, -35},
     {-20, -5},
     {-80, 15},
     {80, 45}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     {-10, 10},
     {30, 30},
     {-30, 0, 30, 30},
     {90, -40},
     {-40, 10},
     {-10, 40},
     {60, -40},
     {90, -10}},
};

// WithParamInterface adds only the parameter; the test base comes from UiTestScene. TestWithParam
// would bring in a second one.
class RectTransformPlacementTest : public UiTestScene, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformPlacementTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const PlacementCase& c = GetParam();
    RectTransform& parent = RectOf(GameObject::CreateWith<RectTransform>("Parent"));
    parent.SetSizeDelta({200, 100});
    RectTransform& child = RectOf(GameObject::CreateWith<RectTransform>("Child", &parent));
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.anchoredPosition);
    child.SetSizeDelta(c.sizeDelta);

    const Rect rect = child.rect();
    ExpectNear(rect.Min(), c.rect.Min());
    ExpectNear(rect.Size(), c.rect.Size());
    ExpectNear(Vector2(child.localPosition()), c.localPosition);
    ExpectNear(child.offsetMin(), c.offsetMin);
    ExpectNear(child.offsetMax(), c.offsetMax);
    // The corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right, 3
    // bottom right.
    const auto corners = child.GetWorldCorners();
    ExpectNear(Vector2(corners[0]), c.worldBottomLeft);
    ExpectNear(Vector2(corners[2]), c.worldTopRight);
    ExpectNear(Vector2(corners[1]), {c.worldBottomLeft.x, c.worldTopRight.y});
    ExpectNear(Vector2(corners[3]), {c.worldTopRight.x, c.worldBottomLeft.y});

    // Setting the offsets back reproduces the same placement.
    RectTransform& copy = RectOf(GameObject::CreateWith<RectTransform>("Copy", &parent));
    copy.SetAnchors(c.anchorMin, c.anchorMax);
    copy.SetPivot(c.pivot);
    // Size and position are never set on the copy, so both must come out of the two offsets.
    // Setting the second must leave the first corner where it was, or the size would be wrong.
    copy.SetOffsetMin(c.offsetMin);
    copy.SetOffsetMax(c.offsetMax);
    ExpectNear(copy.anchoredPosition(), c.anchoredPosition);
    ExpectNear(copy.sizeDelta(), c.sizeDelta);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformPlacementTest, ::testing::ValuesIn(PLACEMENT_CASES),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite: "bottom-left corner" becomes
                             // "bottom_left_corner". A new case needs a name that is still unique
                             // after this replacement.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // isalnum is undefined for negative values other than EOF, which
                                 // a plain char can hold, hence the cast.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

class RectTransformTest : public UiTestScene {};

TEST_F(RectTransformTest, WorldCornersFollowTheParentsRotationAndScale) {
    RectTransform& parent = RectOf(GameObject::CreateWith<RectTransform>("Parent"));
    parent.SetSizeDelta({200, 100});
    parent.SetLocalPosition({1000, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    RectTransform& child = RectOf(GameObject::CreateWith<RectTransform>("Child", &parent));
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetAnchoredPosition({0, 0});
    child.SetSizeDelta({10, 20});

    // The child's top-right sits on the parent's top-right corner (100, 50), which the parent's
    // quarter turn and doubling carry to (1000 - 100, 200).
    const auto corners = child.GetWorldCorners();
    ExpectNear(corners[2], {900, 200, 0});
    // Scaled to (180, 60), turned to (-60, 180), then moved by 1000 to (940, 180).
    ExpectNear(corners[0], {940, 180, 0});  // bottom-left (90, 30) in the parent
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayConsistent) {
    RectTransform& parent = RectOf(GameObject::CreateWith<RectTransform>("Parent"));
    parent.SetSizeDelta({200, 100});
    RectTransform& child = RectOf(GameObject::CreateWith<RectTransform>("Child", &parent));
    // Both anchors sit on the parent's top-left corner, (-100, 50) from its centre, so the local
    // position is that corner plus the anchored position: (-100 + 20, 50 - 10).
    child.SetAnchors({0, 1}, {0, 1});
    child.SetAnchoredPosition({20, -10});
    ExpectNear(child.localPosition(), {-80, 40, 0});

    // The other direction: the anchored position becomes (0, 0) - (-100, 50) = (100, -50), while z
    // passes through unchanged.
    child.SetLocalPosition({0, 0, 3});
    ExpectNear(child.anchoredPosition(), {100, -50});
    EXPECT_FLOAT_EQ(child.anchoredPosition3D().z, 3.0f);

    // The parent is at the origin, so world and local positions agree here, and (10, 10) - (-100,
    // 50) gives (110, -40).
    child.SetPosition({10, 10, 3});
    ExpectNear(child.anchoredPosition(), {110, -40});

    // The parent grows: the child keeps its anchored position against the moved corner.
    parent.SetSizeDelta({400, 300});
    // The top-left corner is now (-200, 150); adding (110, -40) gives (-90, 110).
    ExpectNear(child.localPosition(), {-90, 110, 3});
    ExpectNear(child.anchoredPosition(), {110, -40});
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheParentsSizeThroughSeveralLevels) {
    RectTransform& root = RectOf(GameObject::CreateWith<RectTransform>("Root"));
    root.SetSizeDelta({200, 100});
    RectTransform& middle = RectOf(GameObject::CreateWith<RectTransform>("Middle", &root));
    middle.SetAnchors({0, 0}, {1, 1});
    middle.SetSizeDelta({-20, -20});
    RectTransform& leaf = RectOf(GameObject::CreateWith<RectTransform>("Leaf", &middle));
    leaf.SetAnchors({0, 0}, {0.5f, 1});
    leaf.SetSizeDelta({0, 0});
    // The middle is 200 - 20 by 100 - 20, and the leaf takes half its width and its full height.
    ExpectNear(leaf.rect().Size(), {90, 80});

    // Only the root changes, so the new size has to pass through the middle: 280 x 40 there, 140 x
    // 40 for the leaf, whose left edge is the middle's at -140.
    root.SetSizeDelta({300, 60});
    ExpectNear(leaf.rect().Size(), {140, 40});
    ExpectNear(Vector2(leaf.GetWorldCorners()[0]), {-140, -20});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdgeInsets) {
    RectTransform& parent = RectOf(GameObject::CreateWith<RectTransform>("Parent"));
    parent.SetSizeDelta({200, 100});
    RectTransform& child = RectOf(GameObject::CreateWith<RectTransform>("Child", &parent));
    child.SetAnchors({0, 0}, {1, 0.5f});

    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_FLOAT_EQ(child.rect().height, 80);
    EXPECT_FLOAT_EQ(child.sizeDelta().y, 30);  // 80 beyond the anchors' span of 50
    EXPECT_FLOAT_EQ(child.anchorMax().y, 0.5f);

    child.SetPivot({0.5f, 0.5f});
    // With the pivot halfway up a height of 20, the pivot must land at y 30 for the top edge to be
    // at 40.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 20);
    const auto corners = child.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 40);  // 10 below the parent's top at 50
    EXPECT_FLOAT_EQ(corners[0].y, 20);
}

TEST_F(RectTransformTest, ReparentingKeepsLayoutValuesOrWorldPositionAsAsked) {
    RectTransform& a = RectOf(GameObject::CreateWith<RectTransform>("A"));
    a.SetSizeDelta({200, 100});
    RectTransform& b = RectOf(GameObject::CreateWith<RectTransform>("B"));
    b.SetSizeDelta({400, 400});
    b.SetLocalPosition({1000, 0, 0});
    RectTransform& child = RectOf(GameObject::CreateWith<RectTransform>("Child", &a));
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 10});

    // With false the layout values stay and the world position moves: the child now hangs 10, 10
    // from B's bottom-left corner at (800, -200).
    child.SetParent(&b, false);
    ExpectNear(child.anchoredPosition(), {10, 10});
    ExpectNear(child.position(), {1000 - 200 + 10, -200 + 10, 0});

    const Vector3 world = child.position();
    // With true the world position (810, -190) stays, and the anchored position is worked out anew
    // from A's bottom-left corner (-100, -50), giving (910, -140).
    child.SetParent(&a, true);
    ExpectNear(child.position(), world);
    ExpectNear(child.anchoredPosition(), {world.x + 100, world.y + 50});
}

TEST_F(RectTransformTest, ChildCreatedUnderAnOffCentrePivotIsPlacedOnFirstRead) {
    RectTransform& parent = RectOf(GameObject::CreateWith<RectTransform>("Parent"));
    parent.SetPivot({0, 0});
    parent.SetSizeDelta({200, 100});
    // Nothing is set on the child, so no setter can trigger its placement; the read below must do
    // it. The parent's pivot is its bottom-left corner, so its centre is (100, 50), and the
    // expected corner (50, 0) implies a default size of 100 x 100.
    RectTransform& child = RectOf(GameObject::CreateWith<RectTransform>("Child", &parent));
    // Centre anchors, anchored position zero: the child sits on the parent's centre.
    ExpectNear(Vector2(child.GetWorldCorners()[0]), {50, 0});
    ExpectNear(child.localPosition(), {100, 50, 0});
}

// Corners kept from an earlier read must match a fresh computation after any change above.
TEST_F(RectTransformTest, WorldCornersFollowEveryChangeAboveThemExactly) {
    // The two upper levels are plain transforms, so changes must reach the leaf through parents
    // that have no rectangle.
    Transform& holder = GameObject::Create("Holder").transform();
    Transform& other = GameObject::Create("Other").transform();
    other.SetLocalPosition({-30, 5, 2});
    RectTransform& parent = RectOf(GameObject::CreateWith<RectTransform>("Parent", &holder));
    parent.SetSizeDelta({200, 100});
    RectTransform& leaf = RectOf(GameObject::CreateWith<RectTransform>("Leaf", &parent));
    leaf.SetAnchors({0, 0}, {0.5f, 1});
    leaf.SetSizeDelta({0, 0});

    // The changes build on one another and their order matters: turning the other object reaches
    // the leaf only once the holder has been moved under it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"holder moved",
         [&] {
             holder.SetLocalPosition({7, -3, 1});
         }},
        {"holder turned",
         [&] {
             holder.SetLocalEulerAngles({0, 0, 30});
         }},
        {"holder rescaled",
         [&] {
             holder.SetLocalScale({2, 0.5f, 1});
         }},
        {"parent resized",
         [&] {
             parent.SetSizeDelta({120, 40});
         }},
        {"holder moved under another", [&] { holder.SetParent(&other, false); }},
        {"the other turned",
         [&] {
             other.SetLocalEulerAngles({0, 45, 0});
         }},
        {"parent to the roots keeping its place", [&] { parent.SetParent(nullptr); }},
    };
    // The read before each change leaves corners that could go stale. Those kept are read again
    // before the fresh ones are worked out, so that the fresh computation cannot bring them up to
    // date first.
    for (const auto& [name, change] : changes) {
        (void)leaf.GetWorldCorners();
        change();
        const auto kept = leaf.GetWorldCorners();
        const auto local = leaf.GetLocalCorners();
        for (size_t i = 0; i < 4; ++i) {
            const Vector3 fresh = leaf.TransformPoint(local[i]);
            // Compared for equality instead of with ExpectNear, so kept and fresh corners have to
            // come from the same arithmetic.
            EXPECT_EQ(kept[i], fresh) << name << ", corner " << i;
        }
    }
}

}  // namespace
