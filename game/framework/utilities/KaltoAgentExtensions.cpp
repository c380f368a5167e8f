#include "game/framework/utilities/KaltoAgentExtensions.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

namespace game {

bool KaltoAgentExtensions::IsAtDestination(const engine::NavAgent& agent, float sqrMinimumDistance) {
    return engine::SqrMagnitude(agent.destination() - agent.transform().position()) < sqrMinimumDistance;
}

engine::Until KaltoAgentExtensions::WaitUntilDestination(engine::NavAgent& agent, float sqrMinimumDistance) {
    // Built here, outside the caller's co_await, so the condition may hold a reference.
    return engine::Until::Holding([target = engine::Ref<engine::NavAgent>(agent), sqrMinimumDistance] {
        return target && IsAtDestination(*target, sqrMinimumDistance);
    });
}

}  // namespace game
