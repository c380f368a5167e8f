#pragma once
// A pooled particle effect: plays when it leaves its pool and goes back once the effect has
// stopped. The particle system must sit on the poolable's own object, where its stop callback
// arrives.

#include "engine/core/Ref.h"
#include "game/framework/pooling/StandardPoolable.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticlePoolable : public StandardPoolable {
public:
    engine::Ref<engine::ParticleSystem> particle;

    void Awake() override;
    void OnParticleSystemStopped() override;

private:
    void PlayEffect(StandardPoolable& self);
};

}  // namespace game
