#pragma once
// A tween of one value through a getter and a setter. The start value is read when the tween
// starts (after its delay), so tweens chained in a sequence go on from where the last one left.

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

template <Tweenable T>
class Tweener : public TweenOptions<Tweener<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, const T& endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), endSetting_(endValue) {
        if (!getter_) getter_ = [] { return T{}; };
        if (!setter_) setter_ = [](T) {};
        this->SetDurationSeconds(duration);
    }

    // Plays backwards: the end value is applied at once (or the current value plus it, when
    // relative) and the tween goes from there to the value current now.
    Tweener& From(bool relative = false) {
        if (RefuseStarted("From")) return *this;
        const T current = getter_();
        start_ = relative ? TweenValueTraits<T>::Add(current, endSetting_) : endSetting_;
        end_ = endSetting_ = current;
        hasStart_ = true;
        fixedEnd_ = true;
        setter_(start_);
        return *this;
    }
    // Starts from `startValue`, applied at once, towards the end value.
    Tweener& From(const T& startValue) {
        if (RefuseStarted("From")) return *this;
        start_ = startValue;
        hasStart_ = true;
        setter_(start_);
        return *this;
    }
    // The end value counts from the start value: end = start + end.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void CaptureStart() override {
        if (!hasStart_) start_ = getter_();
        if (!fixedEnd_) end_ = relative_ ? TweenValueTraits<T>::Add(start_, endSetting_) : endSetting_;
        OnValuesCaptured(start_, end_);
    }

    void Render(int loop, double position, const Tween::CallbackMode&) override {
        const float eased = this->EasedProgress(loop, position);
        if (this->loopType() == LoopType::Incremental && loop > 0) {
            const T shift = TweenValueTraits<T>::Shift(start_, end_, loop);
            setter_(Evaluate(TweenValueTraits<T>::Add(start_, shift), TweenValueTraits<T>::Add(end_, shift),
                             eased));
        } else {
            setter_(Evaluate(start_, end_, eased));
        }
    }

    void RenderBeforeStart() override { setter_(Evaluate(start_, end_, 0.0f)); }

    // The value at `eased` progress between two values; shortcuts with a path of their own
    // (jumps) override it.
    virtual T Evaluate(const T& from, const T& to, float eased) const {
        return TweenValueTraits<T>::Interpolate(from, to, eased);
    }
    // Lets a subclass adjust the values once they are known (shortest-way rotations).
    virtual void OnValuesCaptured(T& /*start*/, T& /*end*/) {}

    const Getter& getter() const { return getter_; }
    const Setter& setter() const { return setter_; }

private:
    bool RefuseStarted(const char* what) const {
        if (!this->HasStarted()) return false;
        Log::Warning(std::string(what) + " has no effect on a tween that already started");
        return true;
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    T endSetting_;
    bool hasStart_ = false;
    bool fixedEnd_ = false;
    bool relative_ = false;
};

}  // namespace engine
