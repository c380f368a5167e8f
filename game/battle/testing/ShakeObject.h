#pragma once
// A test widget: shakes its object's scale, rotation and position on request, each kind only
// when switched on and not already shaking.

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class ShakeObject : public engine::Component {
public:
    bool pos = false;
    bool rot = false;
    bool scale = false;
    float scaleDuration = 0.0f;
    float scaleStrenght = 0.0f;
    int scaleVibrato = 0;
    float scaleRandomness = 0.0f;
    float posDuration = 0.0f;
    float posStrenght = 0.0f;
    int posVibrato = 0;
    float posRandomness = 0.0f;
    float rotDuration = 0.0f;
    float rotStrenght = 0.0f;
    int rotVibrato = 0;
    float rotRandomness = 0.0f;
    engine::TweenHandle scaleTween;
    engine::TweenHandle rotationTween;
    engine::TweenHandle posTween;

    void OnDestroy() override;

    void Shake();
};

}  // namespace game
