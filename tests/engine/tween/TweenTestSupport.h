#pragma once
// Shared set-up of the tween tests: a headless world at a quarter-second frame (exact in binary,
// so tween times land on frame boundaries) and float tweens over plain variables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace engine::tween_tests {

class TweenFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.25;

    TweenFixture() { world.platform().SetFrameDeltaSeconds(FRAME); }

    // A linear tween of `value`, unless the test sets another ease.
    static Tweener<float>& TweenFloat(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Records the named event into `events`.
    Tween::Callback Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }

    // Runs frames and returns `value` after each.
    std::vector<float> Sample(const float& value, int frames) {
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            world.RunFrames(1);
            samples.push_back(value);
        }
        return samples;
    }

    bool LoggedProblems() {
        for (const auto& line : world.log().Lines()) {
            if (line.type != LogType::Info) return true;
        }
        return false;
    }

    testing_support::TestWorld world;
    std::vector<std::string> events;
};

}  // namespace engine::tween_tests
