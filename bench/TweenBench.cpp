// Cost of the tween phase: many tweens playing (plain values, and transforms through the
// shortcuts), a crowd of long value tweens still running, and sequences made and removed every
// frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TWEEN_COUNT = 1000;
constexpr int SEQUENCES_PER_FRAME = 16;
constexpr int CROWD_TWEEN_COUNT = 10000;
// Long enough that no tween of the crowd ends while the benchmark runs.
constexpr float CROWD_TWEEN_SECONDS = 1.0e6f;

void ThousandValueTweens(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::World world(platform);
    std::vector<float> values(TWEEN_COUNT, 0.0f);
    for (float& value : values) {
        engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        world.Step();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
}
BENCHMARK(ThousandValueTweens);

// One frame with ten thousand plain value tweens midway through a single long run each.
void TenThousandRunningValueTweens(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::World world(platform);
    std::vector<float> values(CROWD_TWEEN_COUNT, 0.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        float& value = values[i];
        engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, float(i + 1),
                           CROWD_TWEEN_SECONDS);
    }
    world.Step();
    if (engine::Tweens::TotalPlaying() != CROWD_TWEEN_COUNT) {
        state.SkipWithError("the tweens are not all playing");
        return;
    }
    for (auto _ : state) {
        world.Step();
        benchmark::DoNotOptimize(values.data());
    }
    if (engine::Tweens::TotalPlaying() != CROWD_TWEEN_COUNT) state.SkipWithError("some tweens ended early");
    state.SetItemsProcessed(state.iterations() * CROWD_TWEEN_COUNT);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TenThousandRunningValueTweens);

void ThousandTransformTweens(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::World world(platform);
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        engine::Transform& t = engine::GameObject::Create("Box").transform();
        engine::TweenPosition(t, engine::Vector3(float(i), 1, 0), 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
}
BENCHMARK(ThousandTransformTweens);

// Short sequences made every frame, played and removed: creation and removal costs.
void ShortSequencesMadeEveryFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::World world(platform);
    float value = 0;
    for (auto _ : state) {
        for (int i = 0; i < SEQUENCES_PER_FRAME; ++i) {
            engine::Tweens::Sequence()
                .Append(engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                                           0.5f))
                .AppendCallback([] {})
                .AppendInterval(0.25f);
        }
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * SEQUENCES_PER_FRAME);
}
BENCHMARK(ShortSequencesMadeEveryFrame);

}  // namespace
