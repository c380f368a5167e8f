#pragma once
// One loaded scene: a name, a build index and the root objects it owns.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Builds a scene's objects; runs inside a construction scope, so no Awake runs before it returns.
using SceneBuilder = std::function<void(Scene&)>;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return int(roots_.size()); }

    std::vector<std::unique_ptr<GameObject>>& OwnedRoots() { return roots_; }

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
