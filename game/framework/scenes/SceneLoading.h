#pragma once
// The one door through which game code changes scenes: behind the loading screen when the scene
// loader is registered, at the end of the frame otherwise.

#include "game/framework/scenes/SceneLoader.h"

namespace game {

class SceneLoading {
public:
    static void Load(int buildIndex) { SceneLoader::LoadScene(buildIndex, false); }
};

}  // namespace game
