/*
 * Forwards scene loading and asset unloading to the current World, and World::Current() aborts
 * when none exists.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

// Only queues the load; the active scene is replaced at the end of a frame.
void SceneManager::LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
void SceneManager::LoadScene(const std::string& name) { World::Current().LoadScene(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::Current().LoadSceneAsync(buildIndex);
}
Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() { return World::Current().UnloadUnusedAssets(); }

}  // namespace engine
