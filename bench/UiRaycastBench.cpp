// Cost of one user-interface raycast: an overlay canvas full of images, probed at points spread
// over the whole screen, as the event system does for every finger each frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace engine;

constexpr int IMAGE_COLUMNS = 20;
constexpr int IMAGE_ROWS = 25;  // 500 images
constexpr int PROBE_COLUMNS = 9;
constexpr int PROBE_ROWS = 16;

// A grid of images over the reference screen, each a little larger than its cell so that
// neighbours overlap and some points hit more than one.
void BuildImageGrid(Transform& canvas) {
    const Vector2 cell{content::REFERENCE_RESOLUTION.x / IMAGE_COLUMNS,
                       content::REFERENCE_RESOLUTION.y / IMAGE_ROWS};
    for (int row = 0; row < IMAGE_ROWS; ++row) {
        for (int column = 0; column < IMAGE_COLUMNS; ++column) {
            const Vector2 centre{cell.x * (float(column) + 0.5f), cell.y * (float(row) + 0.5f)};
            content::ui::MakeImage(canvas, {.name = "Image " + std::to_string(row * IMAGE_COLUMNS + column),
                                            .anchors = content::Anchors::At(0, 0),
                                            .position = centre,
                                            .size = cell * 1.25f});
        }
    }
}

// Points on a grid offset from the image grid, so they land at varied places within images.
std::vector<Vector2> ProbePoints(Vector2Int screen) {
    std::vector<Vector2> points;
    for (int row = 0; row < PROBE_ROWS; ++row) {
        for (int column = 0; column < PROBE_COLUMNS; ++column) {
            points.push_back({float(screen.x) * (float(column) + 0.37f) / PROBE_COLUMNS,
                              float(screen.y) * (float(row) + 0.61f) / PROBE_ROWS});
        }
    }
    return points;
}

void RaycastOverFiveHundredImages(benchmark::State& state) {
    HeadlessPlatform platform;
    World world(platform);
    {
        ConstructionScope scope;
        GameObject& canvas = content::ui::MakeOverlayCanvas({.name = "Canvas"});
        BuildImageGrid(canvas.transform());
        content::ui::MakeEventSystem();
    }
    world.Step();
    const EventSystem* events = EventSystem::current();
    if (!events) {
        state.SkipWithError("no event system");
        return;
    }
    const std::vector<Vector2> points = ProbePoints(platform.ScreenSize());
    size_t next = 0;
    size_t hits = 0;
    for (auto _ : state) {
        std::vector<RaycastResult> results = events->RaycastAll(points[next]);
        hits += results.size();
        benchmark::DoNotOptimize(results.data());
        next = (next + 1) % points.size();
    }
    if (hits == 0) state.SkipWithError("no raycast hit an image");
    state.counters["hits_per_raycast"] = double(hits) / double(state.iterations());
}

}  // namespace

BENCHMARK(RaycastOverFiveHundredImages);
