// Cost of the tween phase: many tweens playing (plain values, and transforms through the
// shortcuts), and sequences made and removed every frame.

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
