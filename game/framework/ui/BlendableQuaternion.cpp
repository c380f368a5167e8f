/*
 * Turns the current rotation toward the target: smoothing 5 over 0.1 s covers half the remaining
 * turn.
 */
#include "game/framework/ui/BlendableQuaternion.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace game {

void BlendableQuaternion::DoBlend(float dt) {
    currentValue = engine::Slerp(currentValue, targetValue, engine::Mathf::Clamp01(smoothing * dt));
}

}  // namespace game
