/*
 * Checks the tweens made for Transforms: moves, scales, rotations, jumps, punches and shakes, in
 * world and local space. The box hangs under a parent shifted by 10 on x, so mixing up the two
 * spaces shows in the numbers. Tests either step quarter-second frames and compare positions at
 * known times, or use PlayThrough to check a condition after each frame of a finer run. Punches
 * and shakes must also leave the transform where they found it.
 */
#include "engine/tween/Shortcuts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/Matchers.h"

namespace engine::tween_tests {
namespace {

using testing_support::ExpectNear;

class ShortcutsTest : public TweenFixture {
protected:
    ShortcutsTest()
        : parent(GameObject::Create("Parent")), box(GameObject::Create("Box", &parent.transform())) {
        parent.transform().SetPosition(Vector3(10, 0, 0));
    }

    Transform& t() { return box.transform(); }

    // Runs to the end of `tween` at 60 frames a second, calling `each` after every frame.
    template <class F>
    void PlayThrough(Tween& tween, F&& each) {
        // This stays in force after the call, so a later RunFrames in the same test also steps
        // 1/60 s.
        world.platform().SetFrameDeltaSeconds(1.0 / 60.0);
        // The loop goes on until the tween has ended, when the reference is no longer good; the
        // handle can still be asked.
        const TweenHandle handle = tween;
        // The cap of 600 frames, ten seconds, turns a tween that does not end into a failure
        // instead of a hang.
        for (int i = 0; i < 600 && handle.IsActive(); ++i) {
            world.RunFrames(1);
            each();
        }
        EXPECT_FALSE(handle.IsActive());
    }

    // Must stay declared before `box`: members are initialized in this order, and creating the box
    // uses the parent's transform.
    GameObject& parent;
    GameObject& box;
};

TEST_F(ShortcutsTest, MoveAndScaleInWorldOrLocalSpaceAndPerAxis) {
    // The box starts at world (10, 0, 0), so halfway is (11, 0.5, 0). Linear is set explicitly
    // because the middle value depends on the ease.
    TweenPosition(t(), Vector3(12, 1, 0), 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2);
    ExpectNear(t().position(), Vector3(11, 0.5f, 0));
    world.RunFrames(2);
    ExpectNear(t().position(), Vector3(12, 1, 0));

    TweenLocalPosition(t(), Vector3(0, 0, 4), 0.5f);
    TweenScaleY(t(), 3.0f, 0.5f);
    world.RunFrames(2);
    EXPECT_EQ(t().localPosition(), Vector3(0, 0, 4));
    EXPECT_EQ(t().localScale(), Vector3(1, 3, 1));

    // A one-axis tween leaves the others alone, so z keeps the 4 from the move before. A single
    // number for the scale applies to all three axes.
    TweenLocalPositionX(t(), -1.0f, 0.5f);
    TweenScale(t(), 2.0f, 0.5f);
    world.RunFrames(2);
    EXPECT_EQ(t().localPosition(), Vector3(-1, 0, 4));
    EXPECT_EQ(t().localScale(), Vector3(2, 2, 2));
}

TEST_F(ShortcutsTest, EulerRotationsGoTheShortWayUnlessToldOtherwise) {
    // 270 degrees is 90 the other way round, so halfway is -45, read back as 315.
    TweenLocalRotation(t(), Vector3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2);
    EXPECT_NEAR(t().localEulerAngles().y, 360.0f - 45.0f, 1e-3f);
    world.RunFrames(2);
    EXPECT_LT(Angle(t().localRotation(), Euler(0, 270, 0)), 0.01f);

    // Without this reset the second rotation would start on its own target. FastBeyond360 then
    // turns the full 270, with 135 halfway.
    t().SetLocalRotation(QUATERNION_IDENTITY);
    TweenLocalRotation(t(), Vector3(0, 270, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.RunFrames(2);
    EXPECT_NEAR(t().localEulerAngles().y, 135.0f, 1e-3f);
    world.RunFrames(2);
    EXPECT_LT(Angle(t().localRotation(), Euler(0, 270, 0)), 0.01f);

    TweenRotation(t(), Euler(90, 0, 0), 0.5f);
    world.RunFrames(2);
    EXPECT_LT(Angle(t().rotation(), Euler(90, 0, 0)), 0.01f);
}

TEST_F(ShortcutsTest, JumpArcsOverTheStraightLineAndLandsOnTheEnd) {
    TweenJump(t(), Vector3(14, 0, 2), 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(2);
    ExpectNear(t().position(), Vector3(12, 2, 1));
    world.RunFrames(2);
    ExpectNear(t().position(), Vector3(14, 0, 2));

    // Two jumps in one second make arcs of 0.5 s each, so quarter-second frames hit the first top
    // and then the landing.
    TweenLocalJump(t(), Vector3(0, 0, 0), 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(1);
    EXPECT_NEAR(t().localPosition().y, 1.0f, 1e-5f);  // top of the first arc
    world.RunFrames(1);
    EXPECT_NEAR(t().localPosition().y, 0.0f, 1e-5f);  // between the arcs
    world.RunFrames(2);
    EXPECT_EQ(t().localPosition(), Vector3(0, 0, 0));
}

TEST_F(ShortcutsTest, PunchesSwingBothWaysAndReturnToTheStart) {
    const Vector3 start(1, 2, 3);
    t().SetLocalPosition(start);
    float highest = 0, lowest = 0;
    Tween& punch = TweenPunchPosition(t(), Vector3(0, 1, 0), 0.5f);
    PlayThrough(punch, [&] {
        highest = std::max(highest, t().localPosition().y - start.y);
        lowest = std::min(lowest, t().localPosition().y - start.y);
        EXPECT_EQ(t().localPosition().x, start.x);
    });
    EXPECT_GT(highest, 0.9f);
    // The swing gets close to the punch vector but not past it; the lower bound then proves a real
    // swing to the other side.
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, -0.5f);
    EXPECT_EQ(t().localPosition(), start);

    t().SetLocalScale(Vector3(2, 2, 2));
    PlayThrough(TweenPunchScale(t(), Vector3(0.5f, 0.5f, 0.5f), 0.3f, 10, 0.0f), [&] {
        EXPECT_GE(t().localScale().x, 2.0f - 1e-6f);  // no elasticity: never below the start
    });
    EXPECT_EQ(t().localScale(), Vector3(2, 2, 2));

    const Quaternion turned = Euler(0, 30, 0);
    t().SetLocalRotation(turned);
    PlayThrough(TweenPunchRotation(t(), Vector3(0, 0, 45), 0.4f), [] {});
    EXPECT_LT(Angle(t().localRotation(), turned), 1e-3f);
}

TEST_F(ShortcutsTest, ShakesStayWithinTheirStrengthAndReturnToTheStart) {
    const Vector3 start(1, 2, 3);
    t().SetLocalPosition(start);
    float furthest = 0;
    PlayThrough(TweenShakePosition(t(), 0.5f, Vector3(2, 1, 0)), [&] {
        const Vector3 offset = t().localPosition() - start;
        EXPECT_LE(std::fabs(offset.x), 2.0f + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), 1.0f + 1e-5f);
        // The strength on z is 0, so z must not move at all, not even by rounding.
        EXPECT_EQ(offset.z, 0.0f);
        furthest = std::max(furthest, Magnitude(offset));
    });
    // Guards against a shake that passes the limits by hardly moving.
    EXPECT_GT(furthest, 0.2f);
    EXPECT_EQ(t().localPosition(), start);

    // The last argument snaps positions to whole numbers. The start is whole too, so returning to
    // it agrees with the check.
    PlayThrough(TweenShakePosition(t(), 0.5f, 3.0f, 10, 90, true), [&] {
        const Vector3 p = t().localPosition();
        EXPECT_EQ(p, Vector3(std::round(p.x), std::round(p.y), std::round(p.z)));
    });
    EXPECT_EQ(t().localPosition(), start);

    PlayThrough(TweenShakeRotation(t(), 0.5f), [] {});
    EXPECT_LT(Angle(t().localRotation(), QUATERNION_IDENTITY), 1e-3f);
    PlayThrough(TweenShakeScale(t(), 0.5f, 0.5f, 10, 90, false), [] {});
    EXPECT_EQ(t().localScale(), VECTOR3_ONE);
}

TEST_F(ShortcutsTest, ShakePathsFollowTheSeedAndAlternateWithoutRandomness) {
    // The offsets draw on the global Random, so the same seed has to be set before each call to
    // get the same path.
    Random::InitState(7);
    const std::vector<Vector3> first = ShakeOffsets(1.0f, Vector3(1, 1, 1));
    Random::InitState(7);
    EXPECT_EQ(ShakeOffsets(1.0f, Vector3(1, 1, 1)), first);
    EXPECT_EQ(first.size(), 11u);  // ten jolts a second, from and back to the start
    EXPECT_EQ(first.front(), VECTOR3_ZERO);
    EXPECT_EQ(first.back(), VECTOR3_ZERO);

    // 0.4 s at ten jolts a second makes four moves, so five points. With no randomness each jolt
    // is the reverse of the last, and with the final false they do not fade: the third is as long
    // as the first.
    const std::vector<Vector3> line = ShakeOffsets(0.4f, Vector3(1, 1, 0), 10, 0.0f, false);
    ASSERT_EQ(line.size(), 5u);
    ExpectNear(line[2], -line[1]);
    ExpectNear(line[3], line[1]);
    // The strength counts per axis, so the offset has length 1, not the 1.414 of the vector (1, 1,
    // 0).
    EXPECT_NEAR(Magnitude(line[1]), 1.0f, 1e-5f);
}

TEST_F(ShortcutsTest, TransformTweensBelongToTheirTransform) {
    TweenPosition(t(), Vector3(0, 5, 0), 1.0f);
    TweenPunchScale(t(), Vector3(1, 1, 1), 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(t()));
    // Kill returns how many tweens it ended; both were registered under the Transform without
    // being told to.
    EXPECT_EQ(Tweens::Kill(t()), 2);
    EXPECT_FALSE(Tweens::IsTweening(t()));
}

}  // namespace
}  // namespace engine::tween_tests
