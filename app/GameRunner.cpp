#include "app/GameRunner.h"

#include <iostream>
#include <memory>

#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Clipboard.h"
#include "engine/io/Paths.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace app {

namespace {

constexpr int ENTRY_SCENE_INDEX = 0;

std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options) {
    if (!options.headless) {
        engine::Log::Warning("This build has no window yet; running headless");
    }
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    platform->SetFrameDeltaSeconds(options.dt);
    platform->SetScreenSize({options.width, options.height});
    platform->SetDevelopmentBuild(options.dev.value_or(VOLLEY_DEVELOPMENT_BUILD != 0));
    return platform;
}

}  // namespace

int RunGame(const AppOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetPersistentDataOverride(options.dataDir);
    if (options.seed) engine::Random::InitState(*options.seed);
    if (options.autoplay) engine::Log::Warning("--autoplay is not available in this build yet");
    if (!options.screenshot.empty()) engine::Log::Warning("--screenshot is not available in this build yet");

    std::unique_ptr<engine::Platform> platform = MakePlatform(options);
    engine::Clipboard::SetPlatform(platform.get());
    {
        engine::World world(*platform);
        content::RegisterScenes(world);
        if (!options.scene.empty()) {
            if (!world.HasScene(options.scene)) {
                std::cerr << "volley: unknown scene '" << options.scene << "'\n";
                return 2;
            }
            world.LoadSceneImmediately(options.scene);
        } else {
            world.LoadSceneImmediately(ENTRY_SCENE_INDEX);
        }

        if (options.frames) {
            for (int frame = 0; frame < *options.frames && world.Step(); ++frame) {
            }
        } else if (options.seconds) {
            while (engine::Time::timeAsDouble() + 1e-9 < *options.seconds && world.Step()) {
            }
        } else {
            while (world.Step()) {
            }
        }
    }
    engine::Clipboard::SetPlatform(nullptr);
    return 0;
}

}  // namespace app
