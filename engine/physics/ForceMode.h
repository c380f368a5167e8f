#pragma once
// How Rigidbody::AddForce reads its vector.

namespace engine {

enum class ForceMode {
    Force,           // mass x distance / s^2, applied over the next fixed step
    Acceleration,    // distance / s^2, applied over the next fixed step, mass ignored
    Impulse,         // mass x distance / s, applied at once
    VelocityChange,  // distance / s, applied at once, mass ignored
};

}  // namespace engine
