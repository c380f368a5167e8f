#include "game/framework/audio/AudioTagSO.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedRandom.h"

namespace game {
namespace {

TEST(AudioTagSOTest, RandomPitchSpansTheRangeAndIsClampedToPlayablePitches) {
    struct Case {
        float pitch;
        float randomization;
        double unit;  // the random draw
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 0.7, 1.0f},   // the defaults never vary
        {1.0f, 0.2f, 0.0, 0.8f},   // low end
        {1.0f, 0.2f, 0.5, 1.0f},   // centre
        {1.0f, 0.2f, 0.75, 1.1f},  // three quarters
        {1.0f, 2.0f, 0.0, 0.1f},   // -1 is cut at the lowest pitch
        {1.0f, 2.0f, 1.0, 3.0f},   // the top of the range ...
        {2.5f, 1.0f, 1.0, 3.0f},   // ... and 3.5 cut at the highest
        {0.0f, 0.0f, 0.3, 0.1f},   // a silent centre still plays at the lowest pitch
    };
    for (const Case& c : cases) {
        testing_support::ScriptedRandom random({c.unit});
        AudioTagSO tag;
        tag.pitch = c.pitch;
        tag.pitchRandomization = c.randomization;
        EXPECT_NEAR(tag.CalculatePitch(), c.expected, 1e-4f)
            << "pitch " << c.pitch << " ± " << c.randomization << " at " << c.unit;
        EXPECT_EQ(random.Draws(), 1u);
    }
}

TEST(AudioTagSOTest, LinearPitchSweepsUpAndDownWithoutRandomDraws) {
    testing_support::ScriptedRandom random({});
    AudioTagSO tag;
    tag.linearPitch = true;
    tag.pitch = 1.0f;
    tag.pitchRandomization = 0.5f;
    tag.pitchTravel = 0.01f;

    std::vector<float> pitches;
    for (int play = 1; play <= 201; ++play) pitches.push_back(tag.CalculatePitch());

    EXPECT_NEAR(pitches[0], 0.51f, 1e-3f);    // just above the low end
    EXPECT_NEAR(pitches[49], 1.0f, 1e-3f);    // the 50th play is the centre
    EXPECT_NEAR(pitches[99], 1.5f, 1e-3f);    // the 100th the top
    EXPECT_NEAR(pitches[100], 1.49f, 1e-3f);  // then down again
    EXPECT_NEAR(pitches[199], 0.5f, 1e-3f);
    EXPECT_NEAR(pitches[200], 0.51f, 1e-3f);  // and up
    for (size_t i = 1; i < 100; ++i) EXPECT_GT(pitches[i], pitches[i - 1]) << i;
    EXPECT_NEAR(tag.linearPitchCursor, 2.01f, 1e-3f);
    EXPECT_EQ(random.Draws(), 0u);
}

TEST(AudioTagSOTest, ALinearSweepWiderThanThePitchStaysWithinPlayablePitches) {
    AudioTagSO tag;
    tag.linearPitch = true;
    tag.pitch = 1.0f;
    tag.pitchRandomization = 2.0f;
    tag.pitchTravel = 0.37f;  // also runs the cursor past whole periods
    for (int play = 0; play < 50; ++play) {
        const float p = tag.CalculatePitch();
        EXPECT_GE(p, AudioTagSO::MIN_PITCH);
        EXPECT_LE(p, AudioTagSO::MAX_PITCH);
    }
}

}  // namespace
}  // namespace game
