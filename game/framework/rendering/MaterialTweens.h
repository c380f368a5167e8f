#pragma once
// What the material overriders share: tweens of one property and the on-off pulse. Each tween
// keeps its own value and targets its overrider, so it ends quietly with it.

#include <memory>

#include "engine/core/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace game {

template <class Overrider>
engine::Tweener<float>& TweenMaterialFloat(Overrider& overrider, float from, float to, float duration,
                                           void (Overrider::*set)(float)) {
    auto value = std::make_shared<float>(from);
    return engine::Tweens::To<float>(
        &overrider, [value] { return *value; },
        [&overrider, value, set](float v) {
            *value = v;
            (overrider.*set)(v);
        },
        to, duration);
}

template <class Overrider>
engine::Tweener<float>& TweenMaterialColor(Overrider& overrider, const engine::Color& from,
                                           const engine::Color& to, float duration,
                                           void (Overrider::*set)(const engine::Color&)) {
    auto factor = std::make_shared<float>(0.0f);
    return engine::Tweens::To<float>(
        &overrider, [factor] { return *factor; },
        [&overrider, factor, from, to, set](float t) {
            *factor = t;
            (overrider.*set)(from + (to - from) * engine::Mathf::Clamp01(t));
        },
        1.0f, duration);
}

// The pulse `count` times on and off, `delay` seconds each; the overrider's `pulseRoutine` is
// cleared at the end. "_pulse" stays where a stopped pulse left it.
template <class Overrider>
engine::Routine PulseMaterial(Overrider& overrider, int count, float delay) {
    for (int i = 0; i < count; ++i) {
        overrider.SetPulse(1.0f);
        co_await engine::Seconds{delay};
        overrider.SetPulse(0.0f);
        co_await engine::Seconds{delay};
    }
    overrider.pulseRoutine = engine::Coroutine{};
}

// Stops a running pulse and starts a new one.
template <class Overrider>
void RestartMaterialPulse(Overrider& overrider, int count, float delay) {
    if (overrider.pulseRoutine.IsRunning()) overrider.StopCoroutine(overrider.pulseRoutine);
    overrider.pulseRoutine = engine::Coroutine{};
    engine::Coroutine started = overrider.StartCoroutine(PulseMaterial(overrider, count, delay));
    if (started.IsRunning()) overrider.pulseRoutine = started;
}

}  // namespace game
