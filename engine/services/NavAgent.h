#pragma once
// Walks its object towards a destination in a straight line at a steady speed, every Update.
// There is no navigation mesh: the way is always clear.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class NavAgent : public Component {
public:
    float speed = 3.5f;             // units per second of scaled time
    float stoppingDistance = 0.0f;  // stops this close to the destination
    bool isStopped = false;         // holds the agent where it is; the path stays
    // Moves on the XZ plane at the agent's own height; a destination is taken at that height.
    // Off, the agent flies the straight 3D line.
    bool planar = true;

    // Always succeeds; in planar mode the destination's height becomes the agent's.
    bool SetDestination(Vector3 target);
    // The agent's own position when it has no path.
    Vector3 destination() const;
    bool hasPath() const { return hasPath_; }
    // Distance left along the path; 0 without one.
    float remainingDistance() const;
    // The last frame's movement per second.
    Vector3 velocity() const { return velocity_; }
    void ResetPath();
    // Moves the agent at once and drops its path.
    bool Warp(Vector3 position);

    void Update() override;

private:
    Vector3 destination_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    bool hasPath_ = false;
};

}  // namespace engine
