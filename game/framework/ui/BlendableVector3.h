#pragma once

#include "engine/math/Math.h"
#include "game/framework/ui/BaseBlendable.h"

namespace game {

// The float form's exponential step on each component.
class BlendableVector3 : public BaseBlendable<engine::Vector3> {
protected:
    void DoBlend(float dt) override;
};

}  // namespace game
