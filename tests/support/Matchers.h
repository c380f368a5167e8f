/*
 * Turns comparisons of engine values into gtest assertion results. Each Near overload subtracts
 * component by component, lets Within judge the differences, and passes the outcome and both
 * values as text to Verdict, which words the failure. SameRotation also ends in Verdict but judges
 * by a quaternion dot product. The ExpectNear overloads wrap Near in a non-fatal EXPECT_TRUE, so
 * the test continues after a mismatch.
 */
#pragma once
// Comparisons of the engine's value types for tests: one argument order (actual, then expected)
// and one default tolerance for every type. `EXPECT_TRUE(Near(a, b))` reports the failing line
// of the test; `ExpectNear(a, b)` is the short form.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <sstream>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace testing_support {

// Absolute, not scaled to the values: floats near 1920 lie about 1.2e-4 apart, so at that size
// only an equal value passes.
inline constexpr float NEAR_TOLERANCE = 1e-4f;

namespace detail {

// The separator is empty for the first part and ", " afterwards, so 1 and 2 give "(1, 2)". Streams
// print six significant digits by default, so 1000.001 and 1000.002 both read 1000.
template <class... Parts>
std::string Described(const Parts&... parts) {
    std::ostringstream text;
    text << "(";
    const char* separator = "";
    ((text << separator << parts, separator = ", "), ...);
    text << ")";
    return text.str();
}

inline bool Within(std::initializer_list<float> differences, float tolerance) {
    for (float difference : differences) {
        // Written as a negated <= so that a NaN difference fails; a plain > would let it through.
        // A difference equal to the tolerance passes.
        if (!(std::fabs(difference) <= tolerance)) return false;
    }
    return true;
}

inline ::testing::AssertionResult Verdict(bool near, const std::string& actual, const std::string& expected,
                                          float tolerance) {
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

}  // namespace detail

// The tolerance holds per component, not for the distance: with 0.1, a difference of (0.08, 0.08)
// passes although its length is about 0.113.
inline ::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected,
                                       float tolerance = NEAR_TOLERANCE) {
    return detail::Verdict(detail::Within({actual.x - expected.x, actual.y - expected.y}, tolerance),
                           detail::Described(actual.x, actual.y), detail::Described(expected.x, expected.y),
                           tolerance);
}

inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                       float tolerance = NEAR_TOLERANCE) {
    return detail::Verdict(
        detail::Within({actual.x - expected.x, actual.y - expected.y, actual.z - expected.z}, tolerance),
        detail::Described(actual.x, actual.y, actual.z),
        detail::Described(expected.x, expected.y, expected.z), tolerance);
}

inline ::testing::AssertionResult Near(const engine::Color& actual, const engine::Color& expected,
                                       float tolerance = NEAR_TOLERANCE) {
    return detail::Verdict(detail::Within({actual.r - expected.r, actual.g - expected.g,
                                           actual.b - expected.b, actual.a - expected.a},
                                          tolerance),
                           detail::Described(actual.r, actual.g, actual.b, actual.a),
                           detail::Described(expected.r, expected.g, expected.b, expected.a), tolerance);
}

// The same orientation whatever the sign of the quaternion; `tolerance` on |dot| - 1.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                               float tolerance = 1e-5f) {
    const float dot = glm::dot(glm::normalize(actual), glm::normalize(expected));
    // The dot product is the cosine of half the angle between the rotations, so the default 1e-5
    // allows about half a degree.
    return detail::Verdict(std::fabs(std::fabs(dot) - 1.0f) < tolerance,
                           detail::Described(actual.x, actual.y, actual.z, actual.w),
                           detail::Described(expected.x, expected.y, expected.z, expected.w), tolerance);
}

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = NEAR_TOLERANCE) {
    EXPECT_TRUE(Near(actual, expected, tolerance));
}
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = NEAR_TOLERANCE) {
    EXPECT_TRUE(Near(actual, expected, tolerance));
}
inline void ExpectNear(const engine::Color& actual, const engine::Color& expected,
                       float tolerance = NEAR_TOLERANCE) {
    EXPECT_TRUE(Near(actual, expected, tolerance));
}

}  // namespace testing_support
