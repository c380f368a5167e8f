/*
 * Ties the scene change to the start-up gate: Start subscribes to the SDKInitializer's event, and
 * the handler picks the next scene from the saved tutorial step. The SDKInitializer has to be
 * registered before this Start runs, or nothing is subscribed.
 */
#include "game/framework/core/EntrySceneHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/Prefs.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/core/SDKInitializer.h"
#include "game/framework/scenes/SceneLoading.h"

namespace game {

void EntrySceneHandler::Awake() {
    MonoSingleton<EntrySceneHandler>::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void EntrySceneHandler::Start() {
    GameManager::ApplyTargetFrameRate();
    if (!SDKInitializer::instance) {
        // The gate can never open; the game stays in the entry scene.
        engine::Log::Error("EntrySceneHandler needs an SDKInitializer in the entry scene");
        return;
    }
    SDKInitializer::instance->InitLaunchedEvent.AddListener(this, &EntrySceneHandler::OnSDKInitLaunched);
}

void EntrySceneHandler::OnSDKInitLaunched() {
    const int tutorialIndex = engine::Prefs::GetInt(TUTORIAL_INDEX_KEY, 0);
    // A missing key reads as 0, so a new player goes to the battle: steps below 3 load scene 2,
    // step 3 and above load scene 1.
    SceneLoading::Load(tutorialIndex < TUTORIAL_BATTLE_STEPS_DONE ? BATTLE_SCENE_INDEX : FIRST_SCENE_INDEX);
}

}  // namespace game
