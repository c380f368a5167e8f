/*
 * Checks the animator's parameters and its state table on a live test world. Parameters are set
 * and read by name or by hash, and triggers stay set until something uses them. The later tests
 * share one small table, in which triggers move the state at once and elapsed time moves it as
 * frames run.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // Builds the shared table: Shoot leads from Idle to Shooting, which falls back to Idle after
    // 0.5 s. The empty source name in the Die transition stands for any state, and nothing leads
    // out of Dead. Entry state and transitions are set while the ConstructionScope is still open.
    Animator& MakeUnitAnimator() {
        ConstructionScope scope;
        Animator& animator = GameObject::Create("Visual").AddComponent<Animator>();
        animator.entryState = "Idle";
        animator.AddTransition("", "Die", "Dead");
        animator.AddTransition("Idle", "Shoot", "Shooting");
        animator.AddTimedTransition("Shooting", 0.5f, "Idle");
        return animator;
    }
    testing_support::TestWorld test;
};

TEST_F(AnimatorTest, NamesHashTheSameWayEveryTimeAndParametersReadByNameOrHash) {
    const int motion = Animator::StringToHash("Motion");
    EXPECT_EQ(motion, Animator::StringToHash("Motion"));
    EXPECT_NE(motion, Animator::StringToHash("motion"));
    // The basis has its top bit set, so as an int it is negative; the cast keeps the same bits.
    EXPECT_EQ(int(0x811C9DC5u), Animator::StringToHash(""));  // the FNV-1a offset basis

    Animator& animator = GameObject::Create("Visual").AddComponent<Animator>();
    animator.SetFloat(motion, 0.75f);
    EXPECT_EQ(0.75f, animator.GetFloat("Motion"));
    animator.SetBool("Grounded", true);
    animator.SetInteger("Pose", 3);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Grounded")));
    EXPECT_EQ(3, animator.GetInteger("Pose"));
    // Parameters that were not set read as zero or false.
    EXPECT_EQ(0.0f, animator.GetFloat("Never"));
    EXPECT_FALSE(animator.GetBool("Never"));
}

TEST_F(AnimatorTest, TriggersStayUntilConsumedOrReset) {
    Animator& animator = GameObject::Create("Visual").AddComponent<Animator>();
    animator.SetTrigger("Damage");
    EXPECT_TRUE(animator.GetTrigger("Damage"));
    test.RunFrames(2);  // no transition uses it
    EXPECT_TRUE(animator.GetTrigger("Damage"));
    EXPECT_TRUE(animator.ConsumeTrigger("Damage"));
    // The first call took the trigger, so the second finds nothing.
    EXPECT_FALSE(animator.ConsumeTrigger("Damage"));
    animator.SetTrigger("Drag");
    animator.ResetTrigger("Drag");
    EXPECT_FALSE(animator.GetTrigger("Drag"));
}

TEST_F(AnimatorTest, TriggersAndTimeMoveTheStateThroughTheTransitionTable) {
    Animator& animator = MakeUnitAnimator();
    EXPECT_EQ("Idle", animator.state());

    animator.SetTrigger("Shoot");
    // No frame has run since SetTrigger, so the transition happens inside that call.
    EXPECT_EQ("Shooting", animator.state());
    EXPECT_FALSE(animator.GetTrigger("Shoot"));  // used by the transition
    test.RunSeconds(0.3);
    EXPECT_TRUE(animator.IsInState("Shooting"));
    // Brings the time in Shooting to about 0.6 s, past the 0.5 s limit.
    test.RunSeconds(0.3);
    EXPECT_EQ("Idle", animator.state());

    animator.SetTrigger("Die");  // from any state
    EXPECT_EQ("Dead", animator.state());
    animator.SetTrigger("Shoot");  // no way out of Dead
    EXPECT_EQ("Dead", animator.state());
    EXPECT_TRUE(animator.GetTrigger("Shoot"));
}

TEST_F(AnimatorTest, SpeedScalesStateTimeAndADisabledAnimatorHoldsItsTriggers) {
    Animator& animator = MakeUnitAnimator();
    animator.speed = 2.0f;
    animator.SetTrigger("Shoot");
    test.RunSeconds(0.3);  // 0.6 s of state time
    EXPECT_EQ("Idle", animator.state());

    animator.SetEnabled(false);
    animator.SetTrigger("Shoot");
    test.RunFrames(3);
    EXPECT_EQ("Idle", animator.state());
    animator.SetEnabled(true);
    // The trigger set while disabled is still waiting and is acted on by this frame.
    test.RunFrames(1);
    EXPECT_EQ("Shooting", animator.state());
}

}  // namespace
