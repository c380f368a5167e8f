#pragma once
// Removes its own object, pointer-input dispatcher included, on its first frame when another
// dispatcher is already active, so a scene never routes one touch through two dispatchers.
// TDispatcher is the engine's dispatcher component; EventSystemDeduplicator.h names the one used.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

namespace game {

template <class TDispatcher>
class EventSystemDeduplicatorFor : public engine::Component {
public:
    void Start() override {
        if (GetComponent<TDispatcher>() == nullptr) return;
        int activeDispatchers = 0;
        for (TDispatcher* dispatcher : engine::FindObjectsOfType<TDispatcher>()) {
            if (dispatcher->isActiveAndEnabled()) ++activeDispatchers;
        }
        if (activeDispatchers > 1) engine::Object::Destroy(gameObject());
    }
};

}  // namespace game
