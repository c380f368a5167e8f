/*
 * Checks colour conversions between RGB, HSV, 8-bit channels and hex text, along with arithmetic
 * and interpolation. Float results are compared with a tolerance, whereas the 8-bit and parsing
 * results must match exactly.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>
#include "tests/support/Matchers.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

TEST(ColorTest, HsvConvertsBothWays) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Hue runs from 0 to 1, with a sixth between neighbouring pure colours. In the last case the
    // largest channel is 0.8 and the smallest 0.8 * (1 - 0.5) = 0.4; hue 0.25 lies halfway from
    // yellow to green, so red is midway at 0.6.
    const Case cases[] = {
        {0.0f, 1, 1, Color::RED},
        {1.0f / 6.0f, 1, 1, Color::YELLOW},
        {1.0f / 3.0f, 1, 1, Color::GREEN},
        {0.5f, 1, 1, Color::CYAN},
        {2.0f / 3.0f, 1, 1, Color::BLUE},
        {5.0f / 6.0f, 1, 1, Color::MAGENTA},
        {0.0f, 0, 0.5f, Color::GRAY},
        {0.0f, 0, 0, Color::BLACK},
        {0.25f, 0.5f, 0.8f, {0.6f, 0.8f, 0.4f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " s=" << c.s << " v=" << c.v);
        ExpectNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
        float h, s, v;
        // Gray and black have no hue of their own, so the way back must give 0 for it, and for
        // black a saturation of 0 too.
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4f);
        EXPECT_NEAR(s, c.s, 1e-4f);
        EXPECT_NEAR(v, c.v, 1e-4f);
    }
    // Halfway from red to green in hue space is yellow.
    ExpectNear(Color::HSVToRGB(1.0f / 6.0f, 1, 1), {1, 1, 0, 1});
    ExpectNear(Color::HSVToRGB(1.0f, 1, 1), Color::RED);  // hue wraps
}

TEST(ColorTest, ArithmeticAndLerp) {
    Color a{0.2f, 0.4f, 0.6f, 1.0f}, b{1, 0, 0.5f, 0.5f};
    // Sums are not clamped: red reaches 1.2 and alpha 1.5.
    ExpectNear(a + b, {1.2f, 0.4f, 1.1f, 1.5f});
    ExpectNear(a * b, {0.2f, 0.0f, 0.3f, 0.5f});
    ExpectNear(a * 0.5f, {0.1f, 0.2f, 0.3f, 0.5f});
    ExpectNear(Color::Lerp(a, b, 0.5f), {0.6f, 0.2f, 0.55f, 0.75f});
    // A factor above 1 is clamped, so the result stops at the second colour.
    ExpectNear(Color::Lerp(a, b, 4.0f), b);
    EXPECT_EQ(Color::WHITE, (Color{1, 1, 1, 1}));
    EXPECT_NE(Color::WHITE, Color::CLEAR);
    EXPECT_EQ((Color{0.5f, 0.5f, 0.5f}).a, 1.0f);
}

TEST(ColorTest, Color32RoundsAndClamps) {
    // 0.5 * 255 is 127.5, which rounds up to 128. Values outside 0 to 1 are clamped before they
    // could wrap around in 8 bits.
    EXPECT_EQ(Color32::FromColor({0.5f, 1.5f, -1.0f, 1.0f}), (Color32{128, 255, 0, 255}));
    EXPECT_EQ(Color32::FromColor({0.2f, 0.0f, 1.0f, 0.0f}), (Color32{51, 0, 255, 0}));
    ExpectNear((Color32{255, 0, 51, 255}).ToColor(), {1.0f, 0.0f, 0.2f, 1.0f});
}

TEST(ColorTest, HexParsesSixOrEightDigits) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // The "#" is optional but may appear only once, and six digits imply an alpha of 255.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#11223344", true, {0x11, 0x22, 0x33, 0x44}},
        {"ff8000", true, {255, 128, 0, 255}},
        {"#aBcDeF", true, {0xAB, 0xCD, 0xEF, 255}},
        {"", false, {}},
        {"#", false, {}},
        {"#12345", false, {}},
        {"#1234567", false, {}},
        {"#GG0000", false, {}},
        {"#FF 000", false, {}},
        {"##FF0000", false, {}},
    };
    for (const Case& c : cases) {
        // A marker colour that a failed parse must leave in place.
        Color out = Color::MAGENTA;
        EXPECT_EQ(Color::TryParseHex(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(Color32::FromColor(out), c.expected) << c.text;
        } else {
            EXPECT_EQ(out, Color::MAGENTA) << c.text;
        }
    }
    // Digits are uppercase without "#", and a zero channel still takes two digits.
    EXPECT_EQ((Color32{255, 128, 0, 16}).ToColor().ToHexRGBA(), "FF800010");
}

}  // namespace
}  // namespace engine
