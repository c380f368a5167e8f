#pragma once
// Base of the scene-wide managers, panels and popups: one registered `instance` per type. A second
// live object of the type destroys its own object in its creation step. `instance` is never
// cleared; a destroyed object reads as absent, so the next scene's object registers in its place.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/core/Logger.h"

namespace game {

template <class T>
class MonoSingleton : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    // Subclasses with a creation step of their own call this first. Their own work still runs on
    // a duplicate; work with lasting effects should test IsStray() first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.Get() != self) {
            Logger::Log("Duplicate singleton found for " + instance->gameObject().name +
                            ". Destroying this: " + gameObject().name,
                        Logger::LogLevel::Warning);
            engine::Object::Destroy(gameObject());
            return;
        }
        instance = engine::Ref<T>(self);
    }

    // True when this object is not the registered instance (also when that one was destroyed).
    bool IsStray() const { return instance.Get() != static_cast<const T*>(this); }
};

}  // namespace game
