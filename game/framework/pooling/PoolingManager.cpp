/*
 * Builds the pools once at set-up and later finds them by the address of their recipe, so two
 * recipes with equal contents still have separate pools. The header's requests go through FindPool
 * and give null for a recipe that was not registered.
 */
#include "game/framework/pooling/PoolingManager.h"

#include "engine/core/GameObject.h"
#include "game/framework/pooling/PoolRecipe.h"

namespace game {

void PoolingManager::Awake() {
    MonoSingleton<PoolingManager>::Awake();
    if (IsStray()) return;

    transform().SetParent(nullptr, true);
    transform().SetAsFirstSibling();
    recipePoolDict.clear();
    for (const PoolRecipe* recipe : poolRecipes) {
        if (recipe) CreatePool(*recipe, nullptr);
    }
    for (const auto& pair : parentedRecipes) {
        if (pair.left) CreatePool(*pair.left, pair.right.Get());
    }
}

void PoolingManager::CreatePool(const PoolRecipe& recipe, engine::Transform* poolableParent) {
    if (recipePoolDict.contains(&recipe)) {
        engine::Log::Error("Pool recipe listed twice, skipped: " + recipe.name);
        return;
    }
    // Without a given parent the objects wait under a new child of the manager: a template named
    // Coin gets a holder named Coin_Parent.
    if (!poolableParent) {
        engine::GameObject& parent =
            engine::GameObject::Create(recipe.poolableTemplate.name + PARENT_SUFFIX, &transform());
        poolableParent = &parent.transform();
    }
    recipePoolDict.emplace(&recipe, Pool::Create(recipe, poolableParent));
}

Pool* PoolingManager::FindPool(const PoolRecipe& recipe) const {
    auto found = recipePoolDict.find(&recipe);
    if (found == recipePoolDict.end()) {
        engine::Log::Error("No pool was set up for the recipe " + recipe.name);
        return nullptr;
    }
    return found->second.get();
}

}  // namespace game
