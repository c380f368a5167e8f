#pragma once
// Sends a camera shake to every CameraBrain: an offset along the impulse's velocity that
// oscillates at `frequency` and fades out as (1 - age / duration)^2, reaching zero at `duration`.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ImpulseSource : public Component {
public:
    Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};
    float amplitudeGain = 1.0f;
    float duration = 0.3f;    // seconds
    float frequency = 15.0f;  // oscillations per second

    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
    void GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }
    void GenerateImpulse(const Vector3& velocity);
};

}  // namespace engine
