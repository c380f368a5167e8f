#include "app/GameRunner.h"

#include <iostream>
#include <memory>
#include <random>

#include "content/scenes/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Clipboard.h"
#include "engine/io/File.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Paths.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/autoplay/AutoPlayer.h"

namespace app {

namespace {

constexpr int ENTRY_SCENE_INDEX = 0;

bool DevelopmentBuild(const AppOptions& options) {
    return options.dev.value_or(VOLLEY_DEVELOPMENT_BUILD != 0);
}

std::unique_ptr<engine::Platform> MakeHeadlessPlatform(const AppOptions& options) {
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    platform->SetFrameDeltaSeconds(options.dt);
    platform->SetScreenSize({options.width, options.height});
    platform->SetDevelopmentBuild(DevelopmentBuild(options));
    return platform;
}

// The window, unless --headless; without a window a bounded run (--frames, --seconds) goes on
// headless, an open-ended one can't. Headless runs keep the fixed frame time and scripted input
// whatever else is asked; a screenshot is drawn from their last frame offscreen.
std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options) {
    if (options.headless) return MakeHeadlessPlatform(options);
    engine::SdlPlatformOptions windowOptions;
    windowOptions.screenSize = {options.width, options.height};
    windowOptions.developmentBuild = DevelopmentBuild(options);
    auto window = std::make_unique<engine::SdlPlatform>(windowOptions);
    if (window->IsOpen()) return window;
    if (!options.frames && !options.seconds) return nullptr;
    engine::Log::Warning("No window could be opened; running headless");
    return MakeHeadlessPlatform(options);
}

// Writes the last frame: the window's own, or drawn offscreen from the world as it ended.
bool WriteScreenshot(engine::Platform& platform, engine::World& world, const std::string& path) {
    if (auto* window = dynamic_cast<engine::SdlPlatform*>(&platform); window && window->IsOpen()) {
        return window->SaveScreenshot(path);
    }
    engine::OffscreenRenderer offscreen(platform.ScreenSize());
    return offscreen.RenderToPng(world, path);
}

// With the folder's lock held, clears the temporary files killed runs left (another run's live
// ones are never touched). Says once, before anything is saved, when nothing can be; a folder
// that takes files but no lock is played on unlocked, with a warning.
void PrepareDataFolder(const std::string& folder, const engine::FolderLock& lock) {
    if (lock.GetState() == engine::FolderLock::State::Held) {
        if (const int removed = engine::File::RemoveStaleTemporaries(folder)) {
            engine::Log::Info("Removed " + std::to_string(removed) + " temporary file" +
                              (removed == 1 ? "" : "s") + " an interrupted run left in " + folder);
        }
    }
    std::string reason;
    if (!engine::File::CanCreateFilesIn(folder, reason)) {
        engine::Log::Error("Progress will not be saved this run: " + reason);
    } else if (lock.GetState() != engine::FolderLock::State::Held) {
        engine::Log::Warning(
            "The data folder can't be locked, so another copy of the game could use it too: " + lock.Error());
    }
}

}  // namespace

int RunGame(const AppOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetPersistentDataOverride(options.dataDir);
    // Held until the process ends: two games on one folder would undo each other's saves.
    const std::string folder = engine::Paths::PersistentData();
    const engine::FolderLock lock(folder);
    if (lock.GetState() == engine::FolderLock::State::HeldElsewhere) {
        std::cerr << "volley: another copy of the game is using the data folder " << Quoted(folder) << "\n";
        return 1;
    }
    PrepareDataFolder(folder, lock);
    if (options.seed) engine::Random::InitState(*options.seed);

    std::unique_ptr<engine::Platform> platform = MakePlatform(options);
    if (!platform) {
        std::cerr << "volley: no window could be opened; use --headless to run without one, or "
                     "SDL_VIDEODRIVER=offscreen to draw it offscreen\n";
        return 1;
    }
    bool screenshotWritten = true;
    engine::Clipboard::SetPlatform(platform.get());
    // Sound goes to a real device only with a window; headless runs play on the silent one.
    engine::AudioSystem::UseOpenAL(dynamic_cast<engine::SdlPlatform*>(platform.get()) != nullptr);
    {
        engine::World world(*platform);
        engine::SpriteManifest::RegisterShippedSprites(world.GetSystem<engine::SpriteRegistry>());
        content::RegisterScenes(world);
        if (!options.scene.empty()) {
            if (!world.HasScene(options.scene)) {
                std::cerr << "volley: the test scene '" << options.scene << "' is not in this build yet\n";
                engine::Clipboard::SetPlatform(nullptr);
                return 2;
            }
            world.LoadSceneImmediately(options.scene);
        } else {
            world.LoadSceneImmediately(ENTRY_SCENE_INDEX);
        }
        // The scripted player takes the player's side; without --seed it plays a game of its own.
        if (options.autoplay) game::AutoPlayer::Begin(options.seed.value_or(std::random_device{}()));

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
        if (!options.screenshot.empty())
            screenshotWritten = WriteScreenshot(*platform, world, options.screenshot);
    }
    engine::Clipboard::SetPlatform(nullptr);
    return screenshotWritten ? 0 : 1;
}

}  // namespace app
