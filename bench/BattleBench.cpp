// One frame of the battle scene with 60 units of each side standing in their areas: the headless
// world's update alone, and the same frame drawn by the software renderer at 1080 x 1920.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/LoadedBattle.h"
#include "content/Assets.h"
#include "engine/core/Find.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "game/battle/areas/PlayerCharacterAreaController.h"
#include "game/battle/opponent/EnemyCharacterAreaController.h"
#include "game/battle/spawning/EnemyCharacterSpawner.h"
#include "game/battle/spawning/PlayerCharacterSpawner.h"

namespace {

using namespace engine;

constexpr int UNITS_PER_AREA = 20;

// The battle scene as the game loads it, with every area holding 20 units of a foot kind.
class StandingBattle {
public:
    StandingBattle() {
        content::Assets& assets = content::Assets::Get();
        const char* player[3] = {"CopRookie", "CopGunner", "CopGrenadier"};
        const char* opposing[3] = {"ProRookie", "ProGunner", "ProSniper"};
        const auto playerAreas = FindObjectsOfType<game::PlayerCharacterAreaController>();
        const auto opposingAreas = FindObjectsOfType<game::EnemyCharacterAreaController>();
        for (size_t i = 0; i < 3 && i < playerAreas.size() && i < opposingAreas.size(); ++i) {
            playerAreas[i]->SpawnCharacterForLoad(assets.FindCharacter(player[i]), UNITS_PER_AREA, true);
            game::EnemyCharacterSpawner::instance->SpawnCharacterForLoadAgain(
                assets.FindCharacter(opposing[i]), UNITS_PER_AREA, opposingAreas[i]);
        }
        for (int frame = 0; frame < 60; ++frame) world().Step();  // past every pop-in
    }

    World& world() { return battle_.world(); }
    Vector2Int screen() const { return battle_.screen(); }
    size_t units() const {
        return game::PlayerCharacterSpawner::instance->charControllers.size() +
               game::EnemyCharacterSpawner::instance->charControllers.size();
    }

private:
    bench_support::LoadedBattle battle_;
};

void BattleFrameWithStandingUnits(benchmark::State& state) {
    StandingBattle battle;
    for (auto _ : state) battle.world().Step();
    state.counters["units"] = double(battle.units());
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BattleFrameWithStandingUnitsRendered(benchmark::State& state) {
    StandingBattle battle;
    OffscreenRenderer renderer(battle.screen());
    if (!renderer.IsReady()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.Render(battle.world());  // loads textures and renders words once
    for (auto _ : state) {
        battle.world().Step();
        renderer.Draw(battle.world());
    }
    state.counters["units"] = double(battle.units());
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BattleFrameWithStandingUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrameWithStandingUnitsRendered)->Unit(benchmark::kMillisecond);
