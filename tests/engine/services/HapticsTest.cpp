/*
 * Checks that haptic calls are recorded with their strength and frame and passed on to a backend
 * function when one is set. The record and the backend are static and outlive the test's world, so
 * the test resets both.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

TEST(HapticsTest, ImpactsAreRecordedWithTheirFrameAndFeltThroughTheBackend) {
    testing_support::TestWorld test;
    Haptics::ClearRecordedForTests();
    std::vector<HapticStrength> felt;
    Haptics::Play(HapticStrength::Light);  // no backend yet: only recorded
    Haptics::SetBackend([&](HapticStrength strength) { felt.push_back(strength); });
    test.RunFrames(3);
    Haptics::Play(HapticStrength::Heavy);
    Haptics::Play(HapticStrength::None);
    Haptics::Play(HapticStrength::Medium);
    // The backend holds a reference to the local vector and must be removed before that vector
    // goes out of scope.
    Haptics::SetBackend(nullptr);

    const auto& recorded = Haptics::Recorded();
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].strength, HapticStrength::Light);
    EXPECT_EQ(recorded[0].frame, 0);
    EXPECT_EQ(recorded[1].strength, HapticStrength::Heavy);
    EXPECT_EQ(recorded[1].frame, 3);
    EXPECT_EQ(recorded[2].strength, HapticStrength::None);
    // Light came before the backend was set, and None is recorded but not passed on.
    EXPECT_EQ(felt, (std::vector<HapticStrength>{HapticStrength::Heavy, HapticStrength::Medium}));

    Haptics::ClearRecordedForTests();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

}  // namespace
