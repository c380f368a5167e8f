/*
 * Gives the settings of Tween a return type that keeps the concrete class through a chain. Each
 * setter passes its arguments to the Tween function of the same name and then returns self(). No
 * state is added here, so the settings live in the base class.
 */
#pragma once
// The chainable settings of Tween, returning the concrete type so that a chain can go on with
// that type's own settings: TweenPosition(...).SetEase(Ease::OutBack).From().

#include <string>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// Self must be the class that derives from this one, as in VibrationTween :
// TweenOptions<VibrationTween>.
template <class Self>
class TweenOptions : public Tween {
public:
    Self& SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT,
                  float period = DEFAULT_EASE_PERIOD) {
        // The Tween:: prefix is needed: the bare name would find this wrapper again and recurse
        // without end.
        Tween::SetEase(ease, overshootOrAmplitude, period);
        return self();
    }
    Self& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return self();
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return self();
    }
    Self& SetUpdate(bool unscaledTime) {
        Tween::SetUpdate(unscaledTime);
        return self();
    }
    Self& SetTarget(Object* target) {
        Tween::SetTarget(target);
        return self();
    }
    Self& SetId(std::string id) {
        Tween::SetId(std::move(id));
        return self();
    }
    Self& OnStart(Callback callback) {
        Tween::OnStart(std::move(callback));
        return self();
    }
    Self& OnUpdate(Callback callback) {
        Tween::OnUpdate(std::move(callback));
        return self();
    }
    Self& OnStepComplete(Callback callback) {
        Tween::OnStepComplete(std::move(callback));
        return self();
    }
    Self& OnComplete(Callback callback) {
        Tween::OnComplete(std::move(callback));
        return self();
    }
    Self& OnKill(Callback callback) {
        Tween::OnKill(std::move(callback));
        return self();
    }

protected:
    TweenOptions() = default;

private:
    // The cast is unchecked at run time and holds only because Self derives from
    // TweenOptions<Self>.
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
