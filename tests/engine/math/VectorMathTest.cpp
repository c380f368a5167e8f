/*
 * Fixes the conventions that the vector, quaternion and matrix functions keep: angles in degrees,
 * +Z forward, +Y up, +X right, and Euler turns applied z, then x, then y. Directed cases are
 * checked by turning an axis and looking at where it lands, so a swapped order or sign shows up.
 * Degenerate input such as a zero vector or zero quaternion has to give a zero vector, a zero
 * angle or the identity, not NaN.
 */
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Matchers.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

const Vector3 LEFT{-1, 0, 0}, DOWN{0, -1, 0}, BACK{0, 0, -1};

TEST(QuaternionConventionsTest, EulerTurnsAxesTheEngineWay) {
    struct Case {
        Vector3 euler, input, expected;
        const char* what;
    };
    // The combined rows depend on the order: for {90, 0, 90} the roll takes right to up and the
    // pitch takes up to forward, whereas pitch first would leave right alone and the roll would
    // end at up.
    const Case cases[] = {
        {{0, 90, 0}, VECTOR3_FORWARD, VECTOR3_RIGHT, "positive yaw turns forward to the right"},
        {{0, -90, 0}, VECTOR3_FORWARD, LEFT, "negative yaw turns forward to the left"},
        {{0, 90, 0}, VECTOR3_RIGHT, BACK, "positive yaw turns right to back"},
        {{90, 0, 0}, VECTOR3_FORWARD, DOWN, "positive pitch tips forward down"},
        {{90, 0, 0}, VECTOR3_UP, VECTOR3_FORWARD, "positive pitch tips up forward"},
        {{0, 0, 90}, VECTOR3_RIGHT, VECTOR3_UP, "positive roll turns right up"},
        {{0, 180, 0}, VECTOR3_FORWARD, BACK, "half turn"},
        // Order: z first, then x, then y.
        {{90, 0, 90}, VECTOR3_RIGHT, VECTOR3_FORWARD, "roll then pitch"},
        {{0, 90, 90}, VECTOR3_UP, VECTOR3_FORWARD, "roll then yaw"},
        {{90, 90, 0}, VECTOR3_UP, VECTOR3_RIGHT, "pitch then yaw"},
        {{90, 90, 90}, VECTOR3_RIGHT, VECTOR3_RIGHT, "roll, pitch, yaw"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Euler(c.euler) * c.input, c.expected)) << c.what;
    }
    EXPECT_TRUE(SameRotation(Euler(0, 90, 0), AngleAxis(90, VECTOR3_UP)));
    // The rightmost factor of a product acts first, so the z turn stands last and the y turn
    // stands first.
    EXPECT_TRUE(SameRotation(Euler(30, 45, 60), AngleAxis(45, VECTOR3_UP) * AngleAxis(30, VECTOR3_RIGHT) *
                                                    AngleAxis(60, VECTOR3_FORWARD)));
}

TEST(QuaternionConventionsTest, EulerAnglesInvertsEulerWithin0To360) {
    struct Case {
        Vector3 input, expected;
    };
    // Angles come back in [0, 360), so -10 becomes 350 and 720 becomes 0. Pitch in these rows
    // stays below 90 or above 270, where the angles can be compared one by one.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{30, 45, 60}, {30, 45, 60}},     {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},   {{10, 200, 350}, {10, 200, 350}}, {{0, 720, 0}, {0, 0, 0}},
        {{80, 10, 20}, {80, 10, 20}}, {{300, 100, 5}, {300, 100, 5}},
    };
    for (const Case& c : cases) {
        Vector3 angles = EulerAngles(Euler(c.input));
        EXPECT_TRUE(Near(angles, c.expected, 1e-2f)) << c.input.x << ", " << c.input.y << ", " << c.input.z;
    }
    // Pitches past 90 and gimbal lock have other spellings; the rotation must still come back.
    const Vector3 awkward[] = {{90, 0, 0}, {-90, 30, 0}, {120, 10, 20}, {90, 40, 25}, {200, 300, 100}};
    // Pitch 120 with yaw 10 and roll 20 is the same rotation as 60, 190, 200, and at pitch 90 yaw
    // and roll turn about one axis. Comparing the angles themselves would reject correct answers.
    for (Vector3 input : awkward) {
        Vector3 angles = EulerAngles(Euler(input));
        EXPECT_TRUE(SameRotation(Euler(angles), Euler(input)))
            << input.x << ", " << input.y << ", " << input.z;
        // The upper bound is strict: a tiny negative angle plus 360 can round to exactly 360 in
        // float, and that must not be returned.
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(QuaternionConventionsTest, LookRotationPointsPlusZAlongForward) {
    struct Case {
        Vector3 forward, up;
        Quaternion expected;
    };
    // Each expected turn satisfies both arguments. For down with forward as up, a pitch of 90
    // takes forward to down and up to forward; for forward with right as up, a roll of -90 takes
    // up to right.
    const Case cases[] = {
        {VECTOR3_FORWARD, VECTOR3_UP, QUATERNION_IDENTITY},
        {VECTOR3_RIGHT, VECTOR3_UP, Euler(0, 90, 0)},
        {LEFT, VECTOR3_UP, Euler(0, -90, 0)},
        {BACK, VECTOR3_UP, Euler(0, 180, 0)},
        {DOWN, VECTOR3_FORWARD, Euler(90, 0, 0)},
        {VECTOR3_FORWARD, VECTOR3_RIGHT, Euler(0, 0, -90)},
        {{1, 0, 1}, VECTOR3_UP, Euler(0, 45, 0)},
        {{0, 0, 5}, {0, 3, 0}, QUATERNION_IDENTITY},  // lengths don't matter
    };
    for (const Case& c : cases) EXPECT_TRUE(SameRotation(LookRotation(c.forward, c.up), c.expected));

    // Up parallel to forward: still faces forward.
    EXPECT_TRUE(Near(LookRotation(VECTOR3_UP, VECTOR3_UP) * VECTOR3_FORWARD, VECTOR3_UP));
    // A zero forward gives no direction to face, so the result is the identity.
    EXPECT_TRUE(SameRotation(LookRotation(VECTOR3_ZERO), QUATERNION_IDENTITY));
    // A tilted up vector is made perpendicular.
    Quaternion tilted = LookRotation(VECTOR3_FORWARD, {0.3f, 1, 0.5f});
    EXPECT_TRUE(Near(tilted * VECTOR3_FORWARD, VECTOR3_FORWARD));
    // The up vector passed in leans 0.5 along forward; that part has to be dropped, leaving the
    // turned up at right angles to forward.
    EXPECT_NEAR(Dot(tilted * VECTOR3_UP, VECTOR3_FORWARD), 0.0f, testing_support::NEAR_TOLERANCE);
}

TEST(QuaternionTest, FromToRotationHandlesParallelAndOppositeVectors) {
    // In the opposite pairs the cross product is zero and many axes would serve, so the test
    // checks where the vector lands and not which axis was used.
    const std::pair<Vector3, Vector3> cases[] = {
        {VECTOR3_FORWARD, VECTOR3_RIGHT},
        {VECTOR3_UP, {1, 1, 0}},
        {VECTOR3_RIGHT, VECTOR3_RIGHT * 4.0f},
        {VECTOR3_RIGHT, LEFT},
        {VECTOR3_UP, DOWN},
        {{1, 2, 3}, {-1, -2, -3}},
    };
    for (auto [from, to] : cases) {
        // A rotation keeps length, so both sides are normalized before they are compared; {1, 1,
        // 0} would otherwise never match a turned unit vector.
        EXPECT_TRUE(Near(FromToRotation(from, to) * Normalized(from), Normalized(to)));
    }
    EXPECT_TRUE(SameRotation(FromToRotation(VECTOR3_ZERO, VECTOR3_UP), QUATERNION_IDENTITY));
}

TEST(QuaternionTest, InterpolationAndAngles) {
    Quaternion a = QUATERNION_IDENTITY, b = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(b, -b), 0.0f, 1e-3f);  // q and -q are the same orientation
    EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0)));
    // The clamped form holds 3 at 1 and stops at b, while the unclamped one below carries 90
    // degrees on to 180.
    EXPECT_TRUE(SameRotation(Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Lerp(a, b, 0.5f), Euler(0, 45, 0)));
    // The short way round, even when the target has the opposite sign.
    EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0)));
    // Without a sign flip, -b would be reached by turning 270 degrees the other way, and halfway
    // would be a yaw of -135 instead of 45.
    EXPECT_TRUE(SameRotation(Lerp(a, -b, 0.5f), Euler(0, 45, 0)));

    // The limit is in degrees, and a limit of 200 must stop at b, 90 degrees away, without
    // overshooting.
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 10.0f), Euler(0, 10, 0)));
    EXPECT_TRUE(SameRotation(RotateTowards(a, b, 200.0f), b));

    Quaternion q = Euler(10, 20, 30);
    EXPECT_TRUE(SameRotation(Inverse(q) * q, QUATERNION_IDENTITY));
    EXPECT_TRUE(SameRotation(Normalize(q * 3.0f), q));
    EXPECT_TRUE(SameRotation(Normalize(Quaternion(0, 0, 0, 0)), QUATERNION_IDENTITY));
    EXPECT_TRUE(SameRotation(AngleAxis(30, VECTOR3_ZERO), QUATERNION_IDENTITY));
}

TEST(VectorMathTest, LengthsAndDirections) {
    EXPECT_FLOAT_EQ(Magnitude(Vector3(3, 4, 0)), 5.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(3, 4, 0)), 25.0f);
    EXPECT_TRUE(Near(Normalized(Vector3(0, 0, 7)), VECTOR3_FORWARD));
    EXPECT_EQ(Normalized(VECTOR3_ZERO), VECTOR3_ZERO);
    // A length of 1e-7 counts as zero, so rounding noise is not blown up into a full-length
    // direction.
    EXPECT_EQ(Normalized(Vector3(1e-7f, 0, 0)), VECTOR3_ZERO);
    EXPECT_FLOAT_EQ(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_TRUE(Near(Cross(VECTOR3_UP, VECTOR3_FORWARD), VECTOR3_RIGHT));
    EXPECT_TRUE(Near(ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}));
    EXPECT_TRUE(Near(ClampMagnitude({0, 1, 0}, 2), {0, 1, 0}));
    EXPECT_TRUE(Near(Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_FLOAT_EQ(Magnitude(Vector2(3, 4)), 5.0f);
    EXPECT_EQ(Normalized(Vector2(0, 0)), Vector2(0, 0));
}

TEST(VectorMathTest, AnglesAndProjections) {
    EXPECT_NEAR(Angle(VECTOR3_FORWARD, VECTOR3_RIGHT), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(VECTOR3_FORWARD, BACK), 180.0f, 1e-3f);
    EXPECT_NEAR(Angle(VECTOR3_ZERO, VECTOR3_RIGHT), 0.0f, 1e-3f);
    // The axis gives the sign: the cross product of forward and right points along up, hence +90,
    // and with left it points down, hence -90.
    EXPECT_NEAR(SignedAngle(VECTOR3_FORWARD, VECTOR3_RIGHT, VECTOR3_UP), 90.0f, 1e-3f);
    EXPECT_NEAR(SignedAngle(VECTOR3_FORWARD, LEFT, VECTOR3_UP), -90.0f, 1e-3f);
    // The length of the target cancels out: the dot product 15 over the squared length 25 is 0.6,
    // and 0.6 times 5 is 3.
    EXPECT_TRUE(Near(Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}));
    EXPECT_TRUE(Near(Project({2, 3, 4}, VECTOR3_ZERO), VECTOR3_ZERO));
    EXPECT_TRUE(Near(ProjectOnPlane({2, 3, 4}, VECTOR3_UP), {2, 0, 4}));
}

TEST(VectorMathTest, InterpolationAndMovement) {
    EXPECT_TRUE(Near(Lerp(Vector3(0), Vector3(10, 0, 0), 0.3f), {3, 0, 0}));
    EXPECT_TRUE(Near(Lerp(Vector3(0), Vector3(10, 0, 0), 1.5f), {10, 0, 0}));
    EXPECT_TRUE(Near(LerpUnclamped(Vector3(0), Vector3(10, 0, 0), 1.5f), {15, 0, 0}));
    // Slerp turns the direction and blends the length.
    Vector3 half = Slerp(VECTOR3_RIGHT, VECTOR3_FORWARD * 3.0f, 0.5f);
    EXPECT_NEAR(Magnitude(half), 2.0f, 1e-4f);
    EXPECT_NEAR(Angle(half, VECTOR3_RIGHT), 45.0f, 1e-3f);
    Vector3 around = Slerp(VECTOR3_RIGHT, LEFT, 0.5f);
    // Opposite directions do not fix a plane to turn in, so only the length and the 90 degrees
    // from the start are checked.
    EXPECT_NEAR(Magnitude(around), 1.0f, 1e-4f);
    EXPECT_NEAR(Angle(around, VECTOR3_RIGHT), 90.0f, 1e-3f);

    EXPECT_TRUE(Near(MoveTowards(Vector3(0), {10, 0, 0}, 4), {4, 0, 0}));
    EXPECT_TRUE(Near(MoveTowards(Vector3(0), {10, 0, 0}, 40), {10, 0, 0}));
    EXPECT_EQ(MoveTowards(Vector2(0, 0), Vector2(0, 3), 5), Vector2(0, 3));
    EXPECT_EQ(Lerp(Vector2(0, 0), Vector2(4, 2), 0.5f), Vector2(2, 1));
}

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
    Matrix4x4 m = TRS({10, 0, 0}, Euler(0, 90, 0), {2, 1, 1});
    // With w = 1 the point goes from x = 1 to x = 2 by scale, to z = -2 by the yaw, then to x = 10
    // by the translation. With w = 0 below, the translation drops out.
    Vector4 point = m * Vector4(1, 0, 0, 1);
    EXPECT_TRUE(Near(Vector3(point), {10, 0, -2}));
    Vector4 direction = m * Vector4(0, 0, 1, 0);
    EXPECT_TRUE(Near(Vector3(direction), {1, 0, 0}));
}

}  // namespace
}  // namespace engine
