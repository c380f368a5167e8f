/*
 * Moves the vector toward its target by passing smoothing and dt to the shared decay helper.
 */
#include "game/framework/ui/BlendableVector3.h"

#include "game/framework/utilities/KaltoUtilities.h"

namespace game {

void BlendableVector3::DoBlend(float dt) {
    currentValue = KaltoUtilities::Decay(currentValue, targetValue, smoothing, dt);
}

}  // namespace game
