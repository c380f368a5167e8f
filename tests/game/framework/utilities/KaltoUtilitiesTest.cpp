/*
 * Checks small maths helpers against results worked out by hand: exponential decay, a parabolic
 * path, a colour blend, a point on a line, quaternion helpers and a random point in a circle. Most
 * are pure functions called directly with edge values at or beyond the ends of their range. The
 * random one needs scripted draws in place first.
 */
#include "game/framework/utilities/KaltoUtilities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/utilities/KaltoMiscExtensions.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using testing_support::ExpectNear;

using engine::Vector3;

TEST(KaltoUtilitiesTest, DecayStaysAtFromWithoutTimeOrRateAndReachesToAtLargeFactors) {
    struct Case {
        const char* name;
        float lambda, dt, expected;
    };
    // The results fit from + (to - from) * (1 - exp(-lambda * dt)). "Half way" has exp(-ln 2) =
    // 0.5, so 2 + 8 * 0.5 = 6. At 50 * 2 = 100 the exponential is too small to change 1 in a
    // float, so the factor is exactly 1.
    const Case cases[] = {
        {"no time", 5.0f, 0.0f, 2.0f},
        {"no rate", 0.0f, 0.5f, 2.0f},
        {"negative rate", -3.0f, 0.5f, 2.0f},
        {"factor exactly 1", 50.0f, 2.0f, 10.0f},
        {"half way", 1.0f, std::log(2.0f), 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(KaltoUtilities::Decay(2.0f, 10.0f, c.lambda, c.dt), c.expected, 1e-5f);
        const Vector3 from{2, -1, 0}, to{10, 3, 4};
        const Vector3 decayed = KaltoUtilities::Decay(from, to, c.lambda, c.dt);
        if (c.expected == 2.0f || c.expected == 10.0f) {
            // Compares with from + (to - from) rather than to, as float rounding may make the two
            // differ.
            EXPECT_EQ(decayed, c.expected == 2.0f ? from : from + (to - from));  // exact, not approximate
        } else {
            ExpectNear(decayed, {6, 1, 2});
        }
    }
}

TEST(KaltoUtilitiesTest, ParabolicLerpRisesHalfTheHeightAndKeepsXZAtTheNearerEnd) {
    // The heights fit the straight line's y, held at its ends, plus 2 * height * t * (1 - t). At t
    // = 0.5 that adds 2, half of 4; at 1.5 and -0.5 it adds -6, so the path keeps falling outside
    // the range.
    const Vector3 start{0, 0, 0}, end{10, 2, 4};
    ExpectNear(KaltoUtilities::ParabolicLerp(start, end, 4.0f, 0.0f), start);
    ExpectNear(KaltoUtilities::ParabolicLerp(start, end, 4.0f, 0.5f), {5, 1 + 2, 2});
    ExpectNear(KaltoUtilities::ParabolicLerp(start, end, 4.0f, 1.0f), end);
    ExpectNear(KaltoUtilities::ParabolicLerp(start, end, 4.0f, 1.5f), {10, 2 - 1.5f * 4.0f, 4});
    ExpectNear(KaltoUtilities::ParabolicLerp(start, end, 4.0f, -0.5f), {0, -6, 0});
}

TEST(KaltoUtilitiesTest, LerpFromRedToGreenPassesThroughYellow) {
    struct Case {
        float t;
        engine::Color expected;
    };
    // Values below 0 and above 1 hold the end colours.
    const Case cases[] = {{-1.0f, engine::Color::RED},
                          {0.0f, engine::Color::RED},
                          {0.5f, engine::Color::YELLOW},
                          {1.0f, engine::Color::GREEN},
                          {2.0f, engine::Color::GREEN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const engine::Color color = KaltoUtilities::LerpFromRedToGreen(c.t);
        EXPECT_NEAR(color.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(color.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(color.b, c.expected.b, 1e-5f);
        EXPECT_EQ(color.a, 1.0f);
    }
}

TEST(KaltoUtilitiesTest, ClosestPointOnLineScalesWithTheDirectionsLengthSquared) {
    // The offset from origin to point is (3, 4, 0). Its dot product with (2, 0, 0) is 6, and 6
    // times the direction moves x by 12, from 1 to 13. The direction must have length 1 for the
    // result to be the nearest point.
    const Vector3 origin{1, 1, 1}, point{4, 5, 1};
    ExpectNear(KaltoUtilities::ClosestPointOnLine({1, 0, 0}, origin, point), {4, 1, 1});
    ExpectNear(KaltoUtilities::ClosestPointOnLine({2, 0, 0}, origin, point), {13, 1, 1});  // 4 x 3 away
}

TEST(KaltoUtilitiesTest, ShortestRotationTakesTheShorterArc) {
    const engine::Quaternion quarterTurn = engine::MakeQuaternion(0, std::sqrt(0.5f), 0, std::sqrt(0.5f));
    const engine::Quaternion identity = engine::QUATERNION_IDENTITY;
    // Same orientation as the identity with the opposite sign, so the turn between them must come
    // out as none.
    const engine::Quaternion negatedIdentity = engine::MakeQuaternion(0, 0, 0, -1);

    const engine::Quaternion same = KaltoUtilities::ShortestRotation(negatedIdentity, identity);
    EXPECT_FLOAT_EQ(same.w, 1.0f);  // not the full turn -1
    const engine::Quaternion turn = KaltoUtilities::ShortestRotation(identity, quarterTurn);
    EXPECT_FLOAT_EQ(turn.y, quarterTurn.y);
    EXPECT_FLOAT_EQ(turn.w, quarterTurn.w);
    const engine::Quaternion back = KaltoUtilities::ShortestRotation(quarterTurn, identity);
    EXPECT_FLOAT_EQ(back.y, -quarterTurn.y);
    EXPECT_FLOAT_EQ(back.w, quarterTurn.w);
}

TEST(KaltoUtilitiesTest, InsideUnitCircleLiesOnTheGroundPlaneScaled) {
    testing_support::ScriptedRandom random({0.0, 0.25});  // angle 0, radius sqrt(0.25)
    // Radius 0.5 * 4 = 2 at angle 0 lies along x, with y left at 0. The square root spreads points
    // evenly over the disc's area instead of crowding the centre.
    ExpectNear(KaltoUtilities::InsideUnitCircle(4.0f), {2, 0, 0});
    EXPECT_EQ(random.Draws(), 2u);
}

TEST(KaltoMiscExtensionsTest, ScalarMultiplyScalesAllFourComponentsWithoutNormalising) {
    const engine::Quaternion scaled =
        KaltoMiscExtensions::ScalarMultiply(engine::MakeQuaternion(1, 2, 3, 4), 2.0f);
    // The result no longer has length 1, so it is not a rotation by itself.
    EXPECT_EQ(scaled, engine::MakeQuaternion(2, 4, 6, 8));
}

}  // namespace
}  // namespace game
