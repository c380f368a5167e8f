/*
 * Closes a fraction of the remaining gap per step: smoothing 15 over 0.1 s closes about 78%.
 */
#include "game/framework/ui/BlendableFloat.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game {

void BlendableFloat::DoBlend(float dt) {
    const float k = engine::Mathf::Clamp01(1.0f - std::exp(-smoothing * dt));
    currentValue += (targetValue - currentValue) * k;
}

}  // namespace game
