/*
 * Hands a scaled velocity and its timing to the world's VirtualCameraSystem, which plays the
 * shake.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/VirtualCameraSystem.h"
#include "engine/core/World.h"

namespace engine {

void ImpulseSource::GenerateImpulse(const Vector3& velocity) {
    // Written as a negation so that NaN is turned away too; ImpulseOffset divides by the duration.
    if (!(duration > 0.0f)) return;
    World::Current().GetSystem<VirtualCameraSystem>().AddImpulse(velocity * amplitudeGain, duration,
                                                                 frequency);
}

}  // namespace engine
