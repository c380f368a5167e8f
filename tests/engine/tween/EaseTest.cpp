/*
 * Pins the numbers EvaluateEase returns and the conversion between eases and their names. The
 * tests walk the enum by casting integers, so they need its values to be contiguous, with the
 * flash eases after all the others. Ordinary curves are checked for exact ends, known middle
 * values and overshoot; flash curves separately, because their end value depends on the flash
 * count.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Eases up to this one must end on 1. A new ordinary ease has to come before it in the enum to be
// covered by the end-point test.
constexpr Ease LAST_NON_FLASH = Ease::InOutBounce;

TEST(EaseTest, NamesRoundTripAndParseIgnoresCase) {
    for (int i = 0; i <= int(Ease::InOutFlash); ++i) {
        const Ease ease = Ease(i);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(ease), parsed)) << EaseName(ease);
        EXPECT_EQ(parsed, ease);
    }
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(ParseEase("outback", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    // A longer name that merely begins with a known one is refused, and a failed parse leaves the
    // output alone: it still holds OutBack from the call before.
    EXPECT_FALSE(ParseEase("OutBackwards", parsed));
    EXPECT_FALSE(ParseEase("", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    EXPECT_STREQ(EaseName(Ease::InOutElastic), "InOutElastic");
}

TEST(EaseTest, EveryCurveRunsExactlyFromZeroToOneAndClampsTime) {
    for (int i = 0; i <= int(LAST_NON_FLASH); ++i) {
        const Ease ease = Ease(i);
        // Exact equality is meant. The plain formula for InExpo, 2^(10(t-1)), gives about 0.001 at
        // 0, so the ends need treatment of their own.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << EaseName(ease);
    }
}

TEST(EaseTest, MidValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Related curves check each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InOutQuad
    // at 0.25 is half of InQuad at 0.5, 0.25 / 2 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, BackAndElasticLeaveTheRangeAndTakeTheirParameters) {
    float backHigh = 0, backLow = 1, elasticHigh = 0;
    // The ends are left out, as they are exactly 0 and 1 and show no overshoot.
    for (int i = 1; i < 100; ++i) {
        const float t = float(i) / 100.0f;
        backHigh = std::max(backHigh, EvaluateEase(Ease::OutBack, t));
        backLow = std::min(backLow, EvaluateEase(Ease::InBack, t));
        elasticHigh = std::max(elasticHigh, EvaluateEase(Ease::OutElastic, t));
    }
    EXPECT_GT(backHigh, 1.05f);
    EXPECT_LT(backLow, -0.05f);
    EXPECT_GT(elasticHigh, 1.05f);
    // No overshoot makes Back a plain cubic; a longer period slows Elastic's first swing.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // By the usual formula, 1 - 2^(-10t) * cos(2 * pi * t / period), this compares 1.25 with 0.75.
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, 1.0f, 0.3f),
              EvaluateEase(Ease::OutElastic, 0.1f, 1.0f, 0.6f));
}

// The third argument is the number of flashes. Time times that count gives the position: 0.75 * 2
// = 1.5 is halfway through the second flash, on the way back, so 0.5.
TEST(EaseTest, FlashTravelsToTheEndAndBackOncePerFlash) {
    // Two flashes: out and back, ending on the start value.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 2), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, 2), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 2), 0.0f, 1e-6f);
    // An odd count ends on the end value.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 3), 1.0f, 1e-6f);
    // 2/3 * 3 = 2 is the end of the second flash, back at the start. The tolerance is wider
    // because 2/3 is not exact in a float.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3.0f, 3), 0.0f, 1e-5f);
    // Each flash shaped like the Quad eases.
    EXPECT_NEAR(EvaluateEase(Ease::InFlash, 0.5f, 1), 0.25f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 0.5f, 1), 0.75f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutFlash, 0.25f, 1), 0.125f, 1e-6f);
}

TEST(EaseTest, FlashStrengthWeakensOrStrengthensLaterFlashes) {
    // Four flashes make two pulses, peaking at 0.25 and 0.75.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 4, 0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, 4, 0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 4, 1.0f), 1.0f, 1e-6f);
    // Strength 1 halves the second peak and leaves the first whole; -1 does the reverse, and 0
    // keeps both at full height.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, 4, 1.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 4, -1.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.75f, 4, -1.0f), 1.0f, 1e-6f);
    // The arrival of an odd count is never weakened.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 3, 1.0f), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
