/*
 * Keeps a level in one of two states through isLevelActive: StartGame refuses while a level runs
 * and EndGame while none does, so starts and ends alternate. Both report to analytics first, then
 * set the flags, then raise the events, so listeners already read the new state.
 */
#include "game/framework/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/framework/core/GameEvents.h"

namespace game {

void GameManager::Awake() {
    MonoSingleton<GameManager>::Awake();
    // A duplicate applies it too; it is the same policy.
    ApplyTargetFrameRate();
}

void GameManager::ApplyTargetFrameRate() {
    engine::Platform& platform = engine::World::Current().platform();
    engine::FramePolicy policy;
    // The cast drops the fraction before one is added: 59.94 Hz gives 60 and 60 Hz gives 61.
    policy.targetFrameRate = int(platform.DisplayRefreshRate().Value()) + 1;
    policy.vSyncCount = 0;
    policy.neverSleep = true;
    platform.ApplyFramePolicy(policy);
}

int GameManager::LevelsWon() {
    return LevelStatusManager::instance ? LevelStatusManager::instance->GetCurrentLevel() : 0;
}

void GameManager::StartGame() {
    if (isLevelActive) {
        engine::Log::Warning("Can't start game: Level is already started!");
        return;
    }
    GameEvents::LogLevelStarted(LevelsWon());
    isLevelActive = true;
    LevelStartedEvent.Raise();
}

void GameManager::EndGame(bool success) {
    if (!isLevelActive) {
        engine::Log::Warning("Can't end game: Level is not active!");
        return;
    }
    // The count of levels won is read before the events go out, so a listener that raises it
    // cannot shift the number reported.
    GameEvents::LogLevelEnded(LevelsWon(), success);
    isLevelActive = false;
    isLevelSuccessful = success;
    // Listeners for any ending run before those for success or failure alone.
    LevelEndedEvent.Raise(success);
    if (success) {
        LevelSuccessEvent.Raise();
    } else {
        LevelFailedEvent.Raise();
    }
}

}  // namespace game
