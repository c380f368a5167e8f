#pragma once
// Every scene change goes through LoadScene. With a loader registered, the change runs behind the
// loading canvas: fade in, 0.25 s, the asynchronous load behind a progress bar, release of unused
// assets, 0.25 s, fade out. One load at a time; the loader lives from the entry scene to the end
// of the run, so its canvas and routine outlive the scene that asked for the load.

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/NamedLogger.h"
#include "game/framework/scenes/LoadingPriority.h"

namespace engine {
class Slider;
}

namespace game {

class CanvasVisibilityController;

class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    static constexpr float FADE_WAIT_SECONDS = 0.25f;

    LoadingPriority loadingPriority = LoadingPriority::High;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<CanvasVisibilityController> visibility;
    NamedLogger logger{"SceneLoader"};
    // The running load routine; the loader is busy while it runs.
    engine::Coroutine activeLoadOperation;
    // The latest release of unused assets, asked for once a load is done; nothing waits for it.
    std::shared_ptr<engine::AsyncOperation> assetRelease;

    // Without a live loader, or with skipLoadingScreen, the scene replaces the current one at the
    // end of this frame, without the loading screen and whatever the loader is doing.
    static void LoadScene(int index, bool skipLoadingScreen);

    void Awake() override;

    bool IsLoading() const { return activeLoadOperation.IsRunning(); }

private:
    void LoadSceneInternal(int index);
    engine::Routine LoadRoutine(int index);
    void SetProgress(float value);
};

}  // namespace game
