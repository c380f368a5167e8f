#pragma once
// Leaves the entry scene once the start-up gate opens: for the battle while the tutorial's battle
// steps are not done, otherwise for the home scene.

#include <string>

#include "game/framework/core/MonoSingleton.h"

namespace game {

class EntrySceneHandler : public MonoSingleton<EntrySceneHandler> {
public:
    static constexpr int FIRST_SCENE_INDEX = 1;  // home
    static constexpr int BATTLE_SCENE_INDEX = 2;
    static inline const std::string TUTORIAL_INDEX_KEY = "_tutorialIndex";
    // The tutorial step reached once its battle steps are done.
    static constexpr int TUTORIAL_BATTLE_STEPS_DONE = 3;

    void Awake() override;
    void Start() override;

    void OnSDKInitLaunched();
};

}  // namespace game
