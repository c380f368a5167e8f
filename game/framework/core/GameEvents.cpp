/*
 * Turns game moments into publisher SDK events, each followed by a line in the named log. The
 * launch event starts from the gate's event and goes through a coroutine, while level and tutorial
 * events arrive by static calls that need a live instance for its logger.
 */
#include "game/framework/core/GameEvents.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/services/PublisherSdk.h"
#include "game/framework/core/GameVersionHandler.h"
#include "game/framework/core/SDKInitializer.h"

namespace game {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void GameEvents::Awake() {
    MonoSingleton<GameEvents>::Awake();
    // A duplicate is already being destroyed by the base step, so it must not be kept across scene
    // loads.
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void GameEvents::Start() {
    if (!SDKInitializer::instance) {
        engine::Log::Error("GameEvents needs an SDKInitializer in the entry scene");
        return;
    }
    SDKInitializer::instance->InitLaunchedEvent.AddListener(this, &GameEvents::OnSDKInitLaunched);
}

void GameEvents::OnSDKInitLaunched() {
    StartCoroutine(SendLaunchEvent());
}

engine::Routine GameEvents::SendLaunchEvent() {
    co_await engine::NextFrame{};
    // When the gate's event started this routine the condition already holds, because the gate
    // sets its flag before raising the event.
    co_await engine::Until{[] { return SDKInitializer::SDKsInitialized(); }};
    // Without a live GameVersionHandler the record is all false, so first_install is then sent as
    // false.
    const bool firstInstall = GameVersionHandler::GetVersionInfo().firstInstall;
    engine::PublisherSdk::SendCustomEvent("game_launched", {{"first_install", firstInstall}});
    logger.Log(std::string("game_launched:") + BoolText(firstInstall));
}

void GameEvents::LogLevelStarted(int levelIndex) {
    if (!instance) return;
    // Widened to 64 bits before the addition, so the largest int cannot overflow. Zero levels won
    // is sent as "1".
    const std::string level = std::to_string(int64_t(levelIndex) + 1);
    engine::PublisherSdk::LevelStarted(level);
    instance->logger.Log("level_started:" + level);
}

void GameEvents::LogLevelEnded(int levelIndex, bool success) {
    if (!instance) return;
    const std::string level = std::to_string(int64_t(levelIndex) + 1);
    // With two levels won, a success is sent under "level_3" and logged as "level_ended:3:True".
    engine::PublisherSdk::LevelFinished(success, 0.0, "level_" + level, std::nullopt, std::nullopt);
    instance->logger.Log("level_ended:" + level + ":" + BoolText(success));
}

void GameEvents::LogTutorialStarted(const std::string& tutorialType) {
    SendNamedEvent(tutorialType + "_tutorial_started");
}

void GameEvents::LogTutorialEnded(const std::string& tutorialType) {
    SendNamedEvent(tutorialType + "_tutorial_ended");
}

void GameEvents::SendNamedEvent(const std::string& name) {
    if (!instance) return;
    engine::PublisherSdk::SendCustomEvent(name);
    instance->logger.Log(name);
}

}  // namespace game
