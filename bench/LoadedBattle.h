#pragma once
// The battle scene loaded headless as the game loads it, on a portrait screen, with a data folder
// of its own and the log kept quiet; for the benchmarks of the battle.

#include "content/scenes/BattleScene.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "tests/support/TempFolder.h"

namespace bench_support {

class LoadedBattle {
public:
    LoadedBattle() : world_(platform_) {
        engine::Log::SetStderrEnabled(false);
        engine::Paths::SetPersistentDataOverride(folder_.Path());
        platform_.SetScreenSize({1080, 1920});
        engine::SpriteManifest::RegisterShippedSprites(world_.GetSystem<engine::SpriteRegistry>());
        content::RegisterScenes(world_);
        world_.LoadSceneImmediately(content::BATTLE_SCENE_INDEX);
        world_.Step();
    }
    ~LoadedBattle() {
        engine::Paths::SetPersistentDataOverride("");
        engine::Log::SetStderrEnabled(true);
    }
    LoadedBattle(const LoadedBattle&) = delete;
    LoadedBattle& operator=(const LoadedBattle&) = delete;

    engine::World& world() { return world_; }
    engine::HeadlessPlatform& platform() { return platform_; }
    engine::Vector2Int screen() const { return platform_.ScreenSize(); }

private:
    testing_support::TempFolder folder_;
    engine::HeadlessPlatform platform_;
    engine::World world_;
};

}  // namespace bench_support
