#pragma once
// A pooled object: waits switched off under its pool parent and goes back to its pool on
// Dispose instead of being destroyed. One made outside a pool is destroyed by Dispose.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class Pool;

class StandardPoolable : public engine::Component {
public:
    using PoolableEvent = engine::Event<StandardPoolable&>;

    PoolableEvent PoolLeaveEvent;
    PoolableEvent PoolReturnEvent;
    bool insidePool = false;
    // Empty for an object made outside a pool, or once its pool has gone with its manager.
    std::weak_ptr<Pool> pool;
    engine::Ref<engine::Transform> poolParent;

    // Records its pool and parent and waits there, switched off.
    void InitPoolable(std::weak_ptr<Pool> ownerPool, engine::Transform* parent);
    void HandlePoolLeave();
    void HandlePoolReturn();
    virtual void Dispose();
};

}  // namespace game
