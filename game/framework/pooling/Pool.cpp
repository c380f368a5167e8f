/*
 * Keeps waiting objects in a queue, taken from the front and returned to the back. Filling and an
 * empty queue share CreatePoolable, whose failures yield nullptr and are never queued.
 */
#include "game/framework/pooling/Pool.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/framework/pooling/PoolRecipe.h"

namespace game {

std::shared_ptr<Pool> Pool::Create(const PoolRecipe& recipe, engine::Transform* parent) {
    auto pool = std::make_shared<Pool>(recipe, parent);
    pool->Fill(recipe.startingPoolSize);
    return pool;
}

Pool::Pool(const PoolRecipe& recipe, engine::Transform* parent)
    : poolableTemplate(recipe.poolableTemplate), poolableParent(parent), logger(recipe.name) {}

void Pool::Fill(int count) {
    for (int i = 0; i < count; ++i) {
        if (StandardPoolable* poolable = CreatePoolable()) poolQueue.emplace_back(poolable);
    }
}

StandardPoolable* Pool::CreatePoolable() {
    if (!poolableTemplate) {
        logger.LogError("The pool recipe has no template");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(poolableTemplate);
    auto* poolable = copy.GetComponent<StandardPoolable>();
    if (!poolable) {
        logger.LogError("The pooled template carries no StandardPoolable");
        engine::Object::Destroy(copy);
        return nullptr;
    }
    // The object gets only a weak reference to its pool, so it does not keep the pool alive. This
    // needs the pool to be owned by a shared_ptr already, which is why Create fills it after
    // construction.
    poolable->InitPoolable(weak_from_this(), poolableParent.Get());
    return poolable;
}

StandardPoolable* Pool::TakeWaiting() {
    // An object destroyed while it waited is dropped from the queue.
    while (!poolQueue.empty()) {
        engine::Ref<StandardPoolable> next = poolQueue.front();
        poolQueue.pop_front();
        if (next) return next.Get();
    }
    if (engine::World::Current().platform().IsDevelopmentBuild()) logger.Log(EMPTY_POOL_MESSAGE);
    return CreatePoolable();
}

void Pool::Reclaim(StandardPoolable& poolable) {
    // A second return would otherwise queue the object twice and hand it to two users.
    if (poolable.insidePool) return;
    poolable.HandlePoolReturn();
    poolQueue.emplace_back(&poolable);
}

}  // namespace game
