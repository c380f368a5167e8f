/*
 * Holds Rect, built as x, y, width and height, to half-open containment and strict overlap, so a
 * shared edge belongs to one of two adjoining rectangles and does not make them overlap.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect rect{10, 20, 100, 50};
    EXPECT_EQ(rect.Center(), Vector2(60, 45));
    EXPECT_EQ(rect.Min(), Vector2(10, 20));
    EXPECT_EQ(rect.Max(), Vector2(110, 70));
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The maximum corner is 10 + 100 = 110 by 20 + 50 = 70; x = 110 is already outside, 109.9
    // still inside.
    const Case cases[] = {
        {{60, 45}, true},  {{10, 20}, true},    {{110, 45}, false},
        {{60, 70}, false}, {{9.9f, 45}, false}, {{109.9f, 69.9f}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));  // inside
    EXPECT_TRUE((Rect{2, 2, 1, 1}).Overlaps(rect));
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));  // touching edge
    EXPECT_FALSE(rect.Overlaps({0, -5, 10, 5}));
    EXPECT_FALSE(rect.Overlaps({20, 20, 5, 5}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
