/*
 * Turns time since Play into a progress value, with Update feeding frame time to Advance.
 */
#include "engine/ui/UIEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void UIEffect::OnEnable() {
    if (playOnEnable) Play();
}

void UIEffect::Update() {
    Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void UIEffect::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    progress_ = 0.0f;
    // Without a length there is nothing to wait for, so a single run is finished at once.
    if (duration <= 0.0f && !loop) {
        playing_ = false;
        progress_ = 1.0f;
    }
}

void UIEffect::Stop() {
    playing_ = false;
    elapsed_ = 0.0f;
    progress_ = 0.0f;
}

void UIEffect::Advance(float seconds) {
    // Written as a negation so that NaN is refused along with negative steps.
    if (!playing_ || !(seconds >= 0.0f)) return;
    elapsed_ += seconds;
    if (duration <= 0.0f) {
        progress_ = 1.0f;
        if (!loop) playing_ = false;
        return;
    }
    if (loop) {
        // With duration 1 and delay 0.5, 1.2 seconds holds progress at 1 and 1.7 wraps to 0.2.
        const float cycle = duration + std::max(loopDelay, 0.0f);
        elapsed_ = std::fmod(elapsed_, cycle);
        progress_ = std::min(elapsed_ / duration, 1.0f);
        return;
    }
    progress_ = std::min(elapsed_ / duration, 1.0f);
    if (elapsed_ >= duration) playing_ = false;
}

}  // namespace engine
