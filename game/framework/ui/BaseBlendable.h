#pragma once
// A current value that follows a target at a frame-rate independent rate. The holder sets the
// target and calls Blend once per frame; nothing else moves the current value.

#include "engine/core/Time.h"

namespace game {

template <class T>
class BaseBlendable {
public:
    T currentValue{};
    T targetValue{};
    float smoothing = 0.0f;  // per second; a negative value becomes 0 at the next Blend
    bool useUnscaledTime = false;

    virtual ~BaseBlendable() = default;

    void Blend(float multiplier) {
        if (smoothing < 0.0f) smoothing = 0.0f;
        const float frameTime =
            useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        DoBlend(frameTime * multiplier);
    }

protected:
    virtual void DoBlend(float dt) = 0;
};

}  // namespace game
