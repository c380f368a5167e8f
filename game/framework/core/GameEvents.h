#pragma once
// The only sender of analytics events. Lives from the entry scene to the end of the run; sends
// the launch event each time the start-up gate opens. The static operations do nothing without a
// live instance (a scene started on its own).

#include <string>

#include "engine/core/Coroutine.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/NamedLogger.h"

namespace game {

class GameEvents : public MonoSingleton<GameEvents> {
public:
    NamedLogger logger{"GameEvents"};

    void Awake() override;
    void Start() override;

    // `levelIndex` is the count of levels won; the events carry it plus one.
    static void LogLevelStarted(int levelIndex);
    static void LogLevelEnded(int levelIndex, bool success);
    static void LogTutorialStarted(const std::string& tutorialType);
    static void LogTutorialEnded(const std::string& tutorialType);

    void OnSDKInitLaunched();

private:
    engine::Routine SendLaunchEvent();
    static void SendNamedEvent(const std::string& name);
};

}  // namespace game
