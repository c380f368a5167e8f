#pragma once

#include "engine/math/Math.h"
#include "game/framework/ui/BaseBlendable.h"

namespace game {

// Spherical interpolation by smoothing x dt (clamped): linear, so it lands once that reaches 1.
class BlendableQuaternion : public BaseBlendable<engine::Quaternion> {
public:
    BlendableQuaternion() {
        currentValue = engine::Quaternion(0, 0, 0, 0);
        targetValue = engine::Quaternion(0, 0, 0, 0);
    }

protected:
    void DoBlend(float dt) override;
};

}  // namespace game
