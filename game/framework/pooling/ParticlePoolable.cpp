/*
 * Ties a particle system to pooling: leaving the pool plays it, and its stop callback disposes of
 * the object.
 */
#include "game/framework/pooling/ParticlePoolable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ParticlePoolable::Awake() {
    particle = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particle) {
        engine::Log::Warning("ParticlePoolable found no particle system: " + gameObject().name);
        return;
    }
    // Without this stop action OnParticleSystemStopped would not be called, and the object would
    // stay out of its pool.
    particle->main.stopAction = engine::ParticleSystemStopAction::Callback;
    particle->main.playOnAwake = false;
    PoolLeaveEvent.AddListener(this, &ParticlePoolable::PlayEffect);
}

void ParticlePoolable::PlayEffect(StandardPoolable& /*self*/) {
    if (particle) particle->Play(true);
}

void ParticlePoolable::OnParticleSystemStopped() {
    Dispose();
}

}  // namespace game
