#pragma once
// Arrival tests for navigation agents.

#include "engine/core/Coroutine.h"
#include "engine/services/NavAgent.h"

namespace game {

class KaltoAgentExtensions {
public:
    // The squared distance from the agent's position to its destination is strictly below
    // `sqrMinimumDistance`.
    static bool IsAtDestination(const engine::NavAgent& agent, float sqrMinimumDistance);

    // A routine wait that lets the routine go on once IsAtDestination holds (tested each frame).
    // A destroyed agent never arrives; the routine then ends with its host.
    static engine::Until WaitUntilDestination(engine::NavAgent& agent, float sqrMinimumDistance);
};

}  // namespace game
