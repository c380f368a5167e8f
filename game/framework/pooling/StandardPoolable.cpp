/*
 * Moves an object between waiting and in use: InitPoolable parks it, the two handlers switch
 * insidePool together with the active state before raising their event, and Dispose chooses
 * between reclaiming and destroying.
 */
#include "game/framework/pooling/StandardPoolable.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/framework/pooling/Pool.h"

namespace game {

void StandardPoolable::InitPoolable(std::weak_ptr<Pool> ownerPool, engine::Transform* parent) {
    pool = std::move(ownerPool);
    poolParent = parent;
    insidePool = true;
    transform().SetParent(parent, true);
    gameObject().SetActive(false);
}

void StandardPoolable::HandlePoolLeave() {
    insidePool = false;
    gameObject().SetActive(true);
    PoolLeaveEvent.Raise(*this);
}

void StandardPoolable::HandlePoolReturn() {
    engine::Transform* parent = poolParent.Get();
    if (transform().parent() != parent) transform().SetParent(parent, true);
    gameObject().SetActive(false);
    insidePool = true;
    PoolReturnEvent.Raise(*this);
}

void StandardPoolable::Dispose() {
    // The lock keeps the pool alive until Reclaim has returned.
    if (std::shared_ptr<Pool> owner = pool.lock()) {
        owner->Reclaim(*this);
    } else {
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace game
