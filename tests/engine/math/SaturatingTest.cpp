/*
 * Checks that sums, differences and products which leave the range of int stop at INT_MIN or
 * INT_MAX instead of wrapping round.
 */
#include "engine/math/Saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(SaturatingTest, SumsDifferencesAndProductsStopAtTheIntLimits) {
    struct Case {
        int a, b, sum, difference, product;
    };
    // Covers in-range results, results one past a limit (-2 - INT_MAX is one below INT_MIN) and
    // 65536 x 65536, whose low 32 bits are all zero.
    const Case cases[] = {
        {2, 3, 5, -1, 6},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX, 0},
        {-2, INT_MAX, INT_MAX - 2, INT_MIN, INT_MIN},
        {65536, 65536, 131072, 0, INT_MAX},
        {-65536, 65536, 0, -131072, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingSubtract(c.a, c.b), c.difference);
        EXPECT_EQ(SaturatingMultiply(c.a, c.b), c.product);
    }
}

}  // namespace
}  // namespace engine
