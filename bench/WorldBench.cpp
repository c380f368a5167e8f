// Frames per second of the headless world with many updating objects.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

// Moves its object by 0.01 along x each frame, without rotating it, so that each update does a
// small real change to a transform.
class Spinner : public engine::Component {
public:
    void Update() override {
        engine::Transform& t = transform();
        t.SetLocalPosition(t.localPosition() + engine::Vector3(0.01f, 0, 0));
    }
};

void HeadlessFrameWithUpdatingObjects(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::World world(platform);
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Spinner").AddComponent<Spinner>();
    // The first frame after creation stays outside the timing, so that start-up work does not
    // count as the cost of a normal frame.
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(HeadlessFrameWithUpdatingObjects)->Arg(1000);
