/*
 * Checks the per-frame limit on haptic triggers and the stored switch that turns them off. A
 * trigger that gets through lands in the engine's recorded list, which Felt reads back as
 * strengths in firing order. The manager's state and that list are static, so the fixture clears
 * both before and after each test.
 */
#include "game/framework/audio/HapticManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Prefs.h"
#include "engine/services/Haptics.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Haptic = HapticManager::Haptic;
using engine::HapticStrength;

class HapticManagerTest : public ::testing::Test {
protected:
    HapticManagerTest() {
        HapticManager::ResetForTests();
        engine::Haptics::ClearRecordedForTests();
        world_.RunFrames(1);  // inside the run, past frame 0
    }
    ~HapticManagerTest() override {
        HapticManager::ResetForTests();
        engine::Haptics::ClearRecordedForTests();
    }

    static std::vector<HapticStrength> Felt() {
        std::vector<HapticStrength> strengths;
        for (const engine::HapticEvent& event : engine::Haptics::Recorded())
            strengths.push_back(event.strength);
        return strengths;
    }

    testing_support::TestWorld world_;
};

TEST_F(HapticManagerTest, EachStrengthFiresAtMostOncePerFrame) {
    HapticManager::Trigger(Haptic::Medium);
    HapticManager::Trigger(Haptic::Medium);
    HapticManager::Trigger(Haptic::High);
    HapticManager::Trigger(Haptic::Low);
    // The limit is kept per strength: the second Medium is dropped, while High and Low still pass
    // in the same frame and arrive as Heavy and Light.
    EXPECT_EQ(Felt(), (std::vector<HapticStrength>{HapticStrength::Medium, HapticStrength::Heavy,
                                                   HapticStrength::Light}));

    // A new frame lifts the limit, so one of the two presses adds to the three recorded before.
    world_.RunFrames(1);
    HapticManager::Trigger(Haptic::Medium);
    HapticManager::Trigger(Haptic::Medium);
    EXPECT_EQ(Felt().size(), 4u);
    EXPECT_EQ(Felt().back(), HapticStrength::Medium);
}

TEST_F(HapticManagerTest, NoneIsTheEmptyImpactAndCountsForItsFrame) {
    HapticManager::Trigger(Haptic::None);
    HapticManager::Trigger(Haptic::None);
    // None is passed on as an event of its own, and its repeat is held back like any other
    // strength.
    EXPECT_EQ(Felt(), (std::vector<HapticStrength>{HapticStrength::None}));
}

TEST_F(HapticManagerTest, SwitchedOffNothingFiresAndNoFrameIsRecorded) {
    EXPECT_TRUE(HapticManager::GetHapticState());  // on by default
    HapticManager::SetHapticState(false);
    EXPECT_EQ(engine::Prefs::GetInt(HapticManager::STATE_KEY, -1), 0);
    EXPECT_FALSE(HapticManager::GetHapticState());
    HapticManager::Trigger(Haptic::High);
    EXPECT_TRUE(Felt().empty());

    // The same frame, switched on again: the refused press left no record behind.
    HapticManager::SetHapticState(true);
    EXPECT_EQ(engine::Prefs::GetInt(HapticManager::STATE_KEY, -1), 1);
    HapticManager::Trigger(Haptic::High);
    EXPECT_EQ(Felt(), (std::vector<HapticStrength>{HapticStrength::Heavy}));
}

TEST_F(HapticManagerTest, OnlyAStoredOneMeansOn) {
    // The switch is compared with 1 exactly, so a nonzero value such as 2 reads as off.
    engine::Prefs::SetInt(HapticManager::STATE_KEY, 2);
    EXPECT_FALSE(HapticManager::GetHapticState());
    HapticManager::Trigger(Haptic::Low);
    EXPECT_TRUE(Felt().empty());
}

}  // namespace
}  // namespace game
