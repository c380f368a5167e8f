#pragma once
// A 3D marker arrow hovering over a point of interest: bobs and spins from its first frame,
// fades in then, and fades out before it goes away on Remove().

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace game {

class KaltoMaterialOverrider;

class IndicatorArrowController : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SPIN_DEGREES = 180.0f;
    static constexpr float SPIN_SECONDS = 1.0f;
    static constexpr float DESTROY_DELAY_SECONDS = 0.1f;

    // The visible arrow child, carrying a renderer and a KaltoMaterialOverrider.
    engine::Ref<engine::Transform> mesh;
    float upDownLenght = 0.5f;
    float upDownDuration = 0.5f;  // seconds of each half of the bob
    engine::TweenHandle sq;
    engine::TweenHandle rotateTween;
    engine::Ref<KaltoMaterialOverrider> materialOverrider;

    void Awake() override;
    void Start() override;

    // Fades out, then stops the motion and destroys the arrow 0.1 s later.
    void Remove();

private:
    void FinishRemoval();
};

}  // namespace game
