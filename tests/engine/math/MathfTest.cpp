/*
 * Checks the scalar maths helpers: approximate equality, interpolation, stepping towards a target,
 * and wrapping of values and angles. The cases sit mainly at the edges, such as empty or reversed
 * ranges, negative input and results that land exactly on a limit.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace engine {
namespace {

TEST(MathfTest, ApproximatelyUsesRelativeToleranceAndAFewDenormalsNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // At 1 a gap of 0.00001 is too much, while at 1e6 a gap of 0.5 still passes and 2 does not.
    // Near zero a relative tolerance would vanish, so a fixed one of 8 times EPSILON takes over.
    // The comparison is strict: 7 steps pass and 8 fail.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},  // tolerance grows with the values
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, 1e-45f, true},
        {0.0f, Mathf::EPSILON * 7, true},  // under 8 denormal steps
        {0.0f, Mathf::EPSILON * 8, false},
        {0.0f, Mathf::EPSILON * 9, false},
        {0.0f, FLT_MIN, false},  // the normal minimum is far more than 8 denormals
        {-0.0f, 0.0f, true},
        {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // The result must not depend on which value comes first.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, InterpolationClampsUnlessUnclamped) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 40), 1.0f);
    // A reversed range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);  // empty range: no division by zero
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    // The curve is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    // The third argument is a fraction, not a position between 2 and 4, so 3 is clamped to 1 and
    // gives the end value.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5, 0, 3), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.3f), 0.3f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    // A full step would reach 12, so the result is held at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(MathfTest, RepeatPingPongAndAngles) {
    struct Case {
        // The calls run while the table is being built, so each row carries its expression as text
        // for the failure message.
        const char* what;
        float actual, expected;
    };
    // Repeat rounds down, so -1 with length 3 gives -1 + 3 = 2. PingPong folds back after the
    // length: 4 is 1 past 3 and gives 2. DeltaAngle takes the short way round and gives a half
    // turn as 180, not -180. LerpAngle adds part of that difference without wrapping: 350 + 20 *
    // 0.5 = 360, and from 0 to 270 the difference is -90, which gives -45.
    const Case cases[] = {
        {"Repeat(7, 3)", Mathf::Repeat(7, 3), 1},
        {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
        {"Repeat(6, 3)", Mathf::Repeat(6, 3), 0},
        {"PingPong(1, 3)", Mathf::PingPong(1, 3), 1},
        {"PingPong(4, 3)", Mathf::PingPong(4, 3), 2},
        {"PingPong(6.5, 3)", Mathf::PingPong(6.5f, 3), 0.5f},
        {"PingPong(-1, 3)", Mathf::PingPong(-1, 3), 1},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0, 540), 180},
        {"DeltaAngle(0, -190)", Mathf::DeltaAngle(0, -190), 170},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"LerpAngle(0, 270, 0.5)", Mathf::LerpAngle(0, 270, 0.5f), -45},
        {"Sign(0)", Mathf::Sign(0), 1},
        {"Sign(-2)", Mathf::Sign(-2), -1},
        {"Deg2Rad * 180", Mathf::DEG2RAD * 180, Mathf::PI},
        {"Rad2Deg * pi", Mathf::RAD2DEG * Mathf::PI, 180},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
}

}  // namespace
}  // namespace engine
