#pragma once
// The level lifecycle of the battle scene: whether a level runs, its start and end events and
// their analytics. Also holds the frame policy and hosts the material fade routines.

#include "engine/core/Event.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class GameManager : public MonoSingleton<GameManager> {
public:
    using LevelEventsDelegate = engine::Event<>;
    using LevelEndedDelegate = engine::Event<bool>;

    bool isLevelActive = false;
    bool isLevelSuccessful = false;
    LevelEventsDelegate LevelStartedEvent;
    LevelEventsDelegate LevelSuccessEvent;
    LevelEventsDelegate LevelFailedEvent;
    LevelEndedDelegate LevelEndedEvent;

    void Awake() override;

    void StartGame();
    void EndGame(bool success);

    // One frame above the display's refresh rate, no vertical sync, the screen never sleeps.
    static void ApplyTargetFrameRate();

private:
    // The count of levels won, from the scene's level table; 0 in a scene without one.
    static int LevelsWon();
};

}  // namespace game
