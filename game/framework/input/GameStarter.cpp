/*
 * Brings both ways of starting, the press and the timed coroutine, to StartLevel;
 * readyToReceiveScreenTap decides whether a press counts.
 */
#include "game/framework/input/GameStarter.h"

#include "game/framework/core/GameManager.h"

namespace game {

void GameStarter::Start() {
    if (autoStart) {
        // Keeps a press during the wait from starting the level before the coroutine does.
        readyToReceiveScreenTap = false;
        StartCoroutine(StartAfterTwoFrames());
    } else {
        readyToReceiveScreenTap = true;
    }
}

void GameStarter::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!readyToReceiveScreenTap) return;
    // Cleared before the start, so a press arriving later finds the way closed.
    readyToReceiveScreenTap = false;
    StartLevel();
}

engine::Routine GameStarter::StartAfterTwoFrames() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    StartLevel();
}

void GameStarter::StartLevel() {
    // A scene without a level manager has no level to start.
    if (GameManager::instance) GameManager::instance->StartGame();
}

}  // namespace game
