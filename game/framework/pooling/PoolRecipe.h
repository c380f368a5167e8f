#pragma once
// A pool's data asset: the template to copy and how many copies to make at set-up. Data assets
// are owned by the asset store for the whole run.

#include <functional>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/math/Math.h"

namespace game {

class PoolRecipe {
public:
    std::string name;
    int startingPoolSize = 0;
    // Its root carries a StandardPoolable.
    engine::Prefab poolableTemplate;

    // Forward to the registered PoolingManager with this recipe.
    template <class T>
    T* Request(const std::function<void(T&)>& beforeActivatingCallback = {}) const;
    template <class T>
    T* Request(const engine::Vector3& position, const engine::Quaternion& rotation) const;
};

}  // namespace game

#include "game/framework/pooling/PoolingManager.h"

namespace game {

template <class T>
T* PoolRecipe::Request(const std::function<void(T&)>& beforeActivatingCallback) const {
    if (!PoolingManager::instance) {
        engine::Log::Error("No PoolingManager to request from: " + name);
        return nullptr;
    }
    return PoolingManager::instance->Request<T>(*this, beforeActivatingCallback);
}

template <class T>
T* PoolRecipe::Request(const engine::Vector3& position, const engine::Quaternion& rotation) const {
    if (!PoolingManager::instance) {
        engine::Log::Error("No PoolingManager to request from: " + name);
        return nullptr;
    }
    return PoolingManager::instance->Request<T>(*this, position, rotation);
}

}  // namespace game
