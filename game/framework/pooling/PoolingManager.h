#pragma once
// Makes one growing pool per authored recipe when its scene starts and hands out their objects.
// Only recipes registered at set-up can be requested; each may be listed once.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/pooling/Pool.h"
#include "game/framework/utilities/Pair.h"

namespace game {

class PoolRecipe;

class PoolingManager : public MonoSingleton<PoolingManager> {
public:
    static inline const std::string PARENT_SUFFIX = "_Parent";

    // Pools whose objects wait under a "_Parent" object of the manager.
    std::vector<const PoolRecipe*> poolRecipes;
    // Pools whose objects wait under the given transform.
    std::vector<Pair<const PoolRecipe*, engine::Ref<engine::Transform>>> parentedRecipes;
    std::unordered_map<const PoolRecipe*, std::shared_ptr<Pool>> recipePoolDict;
    engine::Vector3 cachedPos{0.0f, 0.0f, 0.0f};
    engine::Quaternion cachedRot = engine::QUATERNION_IDENTITY;

    void Awake() override;

    template <class T>
    T* Request(const PoolRecipe& recipe, const std::function<void(T&)>& beforeActivatingCallback = {}) {
        Pool* pool = FindPool(recipe);
        return pool ? pool->Request<T>(beforeActivatingCallback) : nullptr;
    }
    // Placed before it is switched on, so its first active frame is already in place.
    template <class T>
    T* Request(const PoolRecipe& recipe, const engine::Vector3& position,
               const engine::Quaternion& rotation) {
        cachedPos = position;
        cachedRot = rotation;
        return Request<T>(recipe, [this](T& poolable) { PositionSetter(poolable); });
    }
    template <class T>
    void PositionSetter(T& poolable) {
        poolable.transform().SetPosition(cachedPos);
        poolable.transform().SetRotation(cachedRot);
    }

    // A recipe already registered is reported and skipped.
    void CreatePool(const PoolRecipe& recipe, engine::Transform* poolableParent);

private:
    // The pool of a registered recipe; logs and gives nullptr for any other.
    Pool* FindPool(const PoolRecipe& recipe) const;
};

}  // namespace game
