/*
 * Moves the object straight towards a stored destination, one step per Update. Arriving doesn't
 * drop the path; only ResetPath and Warp do, so callers judge arrival by the remaining distance.
 */
#include "engine/services/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

namespace engine {

bool NavAgent::SetDestination(Vector3 target) {
    if (planar) target.y = transform().position().y;
    destination_ = target;
    hasPath_ = true;
    return true;
}

Vector3 NavAgent::destination() const {
    return hasPath_ ? destination_ : transform().position();
}

float NavAgent::remainingDistance() const {
    return hasPath_ ? Distance(transform().position(), destination_) : 0.0f;
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = VECTOR3_ZERO;
}

bool NavAgent::Warp(Vector3 position) {
    transform().SetPosition(position);
    ResetPath();
    return true;
}

void NavAgent::Update() {
    // Cleared first, so every early return below reports a standing agent.
    velocity_ = VECTOR3_ZERO;
    if (!hasPath_ || isStopped) return;
    const float deltaTime = Time::deltaTime();
    if (deltaTime <= 0 || !(speed > 0)) return;
    const Vector3 position = transform().position();
    const float remaining = Distance(position, destination_);
    // The second term keeps the step from passing the stopping distance. With 0.6 left and a
    // stopping distance of 0.5, a frame's travel of 0.35 is cut to 0.1; inside the stopping
    // distance it turns negative and the agent stays put.
    const float step = std::min(speed * deltaTime, remaining - stoppingDistance);
    if (step <= 0) return;
    // The last step lands exactly, so an arrival test with a small tolerance passes.
    const Vector3 next = step >= remaining ? destination_ : MoveTowards(position, destination_, step);
    transform().SetPosition(next);
    velocity_ = (next - position) / deltaTime;
}

}  // namespace engine
