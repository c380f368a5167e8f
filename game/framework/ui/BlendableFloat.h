#pragma once

#include "game/framework/ui/BaseBlendable.h"

namespace game {

// Exponential approach: never overshoots, lands exactly once the factor reaches 1.
class BlendableFloat : public BaseBlendable<float> {
protected:
    void DoBlend(float dt) override;
};

}  // namespace game
