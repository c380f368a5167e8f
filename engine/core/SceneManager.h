#pragma once
// Scene loading by build index or name, on the current World.

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
};

class Resources {
public:
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace engine
