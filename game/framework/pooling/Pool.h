#pragma once
// A growing pool of switched-off copies of one template, handed out oldest first. Every object
// is made at set-up or, one at a time, when a request finds nobody waiting; after that requests
// and returns only switch objects on and off.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/core/NamedLogger.h"
#include "game/framework/pooling/StandardPoolable.h"

namespace game {

class PoolRecipe;

class Pool : public std::enable_shared_from_this<Pool> {
public:
    static inline const std::string EMPTY_POOL_MESSAGE = "No more inactive objects inside pool.";

    engine::Prefab poolableTemplate;
    engine::Ref<engine::Transform> poolableParent;
    std::deque<engine::Ref<StandardPoolable>> poolQueue;
    NamedLogger logger;

    // Makes the pool and its starting objects (none for a starting size of 0 or less).
    static std::shared_ptr<Pool> Create(const PoolRecipe& recipe, engine::Transform* parent);

    Pool(const PoolRecipe& recipe, engine::Transform* parent);

    // The object that waited longest (or a new one), prepared by `beforeActivating` while still
    // switched off, then switched on. nullptr when the template makes no T.
    template <class T>
    T* Request(const std::function<void(T&)>& beforeActivating = {}) {
        StandardPoolable* poolable = TakeWaiting();
        if (!poolable) return nullptr;
        T* typed = dynamic_cast<T*>(poolable);
        if (!typed) {
            engine::Log::Error(logger.name() + " | The pooled object is not of the requested type");
            poolQueue.emplace_front(poolable);
            return nullptr;
        }
        if (beforeActivating) beforeActivating(*typed);
        poolable->HandlePoolLeave();
        return typed;
    }

    // Takes an object back; one already inside the pool is left alone.
    void Reclaim(StandardPoolable& poolable);
    // A new waiting object, not queued; nullptr when the template has no StandardPoolable.
    StandardPoolable* CreatePoolable();

private:
    // The next waiting object, or a new one when none waits.
    StandardPoolable* TakeWaiting();
    void Fill(int count);
};

}  // namespace game
