// The whole game under the scripted player. AutoplayedLevel: a level of the battle scene played
// headless from its opening to its end popup, reported as game seconds per wall second
// (game_s_per_wall_s) with the level's length in game seconds. OffscreenWindowBattleFrame: the
// window path's frame at 1080 x 1920 on SDL's offscreen driver (software drawing, no display),
// once the round's fight has begun; each iteration is one frame of the running battle, the player
// aiming and shooting through it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/LoadedBattle.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/turns/GameTurnManager.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr uint32_t SEED = 11;
// Far past any level's length: a level that never ends stops the benchmark with an error.
constexpr double LEVEL_LIMIT_SECONDS = 1800.0;

bool LevelOver() {
    return (game::WinPopup::instance && game::WinPopup::instance->isShown) ||
           (game::FailPopup::instance && game::FailPopup::instance->isShown);
}

void AutoplayedLevel(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::InitState(SEED);
        auto battle = std::make_unique<bench_support::LoadedBattle>();
        game::AutoPlayer::Begin(SEED);
        state.ResumeTiming();
        while (!LevelOver() && engine::Time::timeAsDouble() < LEVEL_LIMIT_SECONDS) battle->world().Step();
        gameSeconds += engine::Time::timeAsDouble();
        if (!LevelOver()) state.SkipWithError("the level did not end");
        state.PauseTiming();  // the world's teardown is not part of the level
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["level_game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(AutoplayedLevel)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

void OffscreenWindowBattleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetStderrEnabled(false);
    testing_support::TempFolder folder;
    engine::Paths::SetPersistentDataOverride(folder.Path());
    engine::Random::InitState(SEED);
    {
        engine::SdlPlatformOptions options;
        options.screenSize = {1080, 1920};
        options.fixedFrameSeconds = 1.0 / 60.0;
        engine::SdlPlatform platform(options);
        if (!platform.IsOpen()) {
            state.SkipWithError("no offscreen window");
        } else {
            engine::World world(platform);
            engine::SpriteManifest::RegisterShippedSprites(world.GetSystem<engine::SpriteRegistry>());
            content::RegisterScenes(world);
            world.LoadSceneImmediately(content::BATTLE_SCENE_INDEX);
            game::AutoPlayer::Begin(SEED);
            auto fighting = [] {
                return game::GameTurnManager::instance &&
                       game::GameTurnManager::instance->currentTurn != game::GameTurnManager::TurnType::None;
            };
            while (!fighting() && engine::Time::timeAsDouble() < LEVEL_LIMIT_SECONDS) world.Step();
            for (auto _ : state) world.Step();
        }
    }
    engine::Paths::SetPersistentDataOverride("");
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(OffscreenWindowBattleFrame)->Iterations(900)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
