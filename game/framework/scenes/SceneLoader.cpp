/*
 * Sends a scene change either straight to the engine or into one coroutine that shows the canvas,
 * polls the asynchronous load and hides the canvas again. The coroutine's handle doubles as the
 * busy flag: LoadSceneInternal sets it, the routine clears it as its last step, and a request in
 * between is logged and dropped.
 */
#include "game/framework/scenes/SceneLoader.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/framework/scenes/BackgroundLoading.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace game {

void SceneLoader::LoadScene(int index, bool skipLoadingScreen) {
    if (!instance || skipLoadingScreen) {
        engine::SceneManager::LoadScene(index);
        return;
    }
    instance->LoadSceneInternal(index);
}

void SceneLoader::Awake() {
    MonoSingleton<SceneLoader>::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());
}

void SceneLoader::LoadSceneInternal(int index) {
    if (IsLoading()) {
        logger.LogError("There is an active load operation. Ignoring.");
        return;
    }
    activeLoadOperation = StartCoroutine(LoadRoutine(index));
}

engine::Routine SceneLoader::LoadRoutine(int index) {
    if (visibility) visibility->Show();
    SetProgress(0.0f);
    // The priority is shared static state, so it is saved before being raised; otherwise it would
    // stay raised after this load.
    const LoadingPriority previousPriority = BackgroundLoading::priority();
    BackgroundLoading::SetPriority(loadingPriority);
    co_await engine::Seconds{FADE_WAIT_SECONDS};

    // Taken after the fade wait, so an immediate scene change during the fade counts as the
    // starting scene and doesn't end the loop below.
    const engine::Scene* sceneBeforeLoad = &engine::SceneManager::GetActiveScene();
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(index);
    if (operation) operation->priority = static_cast<int>(loadingPriority);
    // An unknown index gives no operation (the engine logs it), and an immediate load requested
    // meanwhile takes the async one's place, which then never completes: both end the wait, so
    // the loading screen never stays up for good.
    while (operation && !operation->isDone && &engine::SceneManager::GetActiveScene() == sceneBeforeLoad) {
        SetProgress(operation->progress);
        co_await engine::NextFrame{};
    }

    // The loop exits without showing the final progress, so the bar is filled here, even when
    // there was no operation.
    SetProgress(1.0f);
    BackgroundLoading::SetPriority(previousPriority);
    assetRelease = engine::Resources::UnloadUnusedAssets();
    co_await engine::Seconds{FADE_WAIT_SECONDS};

    if (visibility) visibility->Hide();
    co_await engine::NextFrame{};
    // Until this line IsLoading stays true, so requests made during the closing wait are still
    // refused.
    activeLoadOperation = engine::Coroutine{};
}

void SceneLoader::SetProgress(float value) {
    if (progressSlider) progressSlider->SetValue(value);
}

}  // namespace game
