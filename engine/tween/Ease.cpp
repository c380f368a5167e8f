/*
 * Turns progress between 0 and 1 into eased progress, and maps curves to and from their names
 * through one table. EvaluateEase is the way in: it replaces NaN, clamps the progress, hands the
 * Flash family to EvaluateFlash, pins both ends for the other curves, and then computes the
 * formula in place or in a helper. That order matters, because some formulas miss 0 or 1 slightly
 * at the ends and others are undefined outside the range. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TWO_PI = 2.0f * PI;
constexpr float HALF_PI = 0.5f * PI;
constexpr float ELASTIC_PERIOD = 0.3f;
// 0.3 * 1.5 = 0.45; InOutElastic falls back on it when the caller's period is 0 or less.
constexpr float IN_OUT_ELASTIC_PERIOD = ELASTIC_PERIOD * 1.5f;
constexpr float IN_OUT_BACK_OVERSHOOT_FACTOR = 1.525f;

struct EaseEntry {
    Ease ease;
    const char* name;
};

// Holds one row per enumerator, and the size must match the rows. With fewer rows than the size,
// the rest would be zero-filled with a null name, which ParseEase would turn into a string_view.
constexpr std::array<EaseEntry, 35> EASES{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::Flash, "Flash"},
    {Ease::InFlash, "InFlash"},
    {Ease::OutFlash, "OutFlash"},
    {Ease::InOutFlash, "InOutFlash"},
}};

// The size check comes first so that one index is valid in both views. "outquad" matches
// "OutQuad", but a trailing space makes the sizes differ and fails.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char beyond
        // ASCII can be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Four parabolas, one per bounce. As k is d squared, the first reaches 1 at t = 1/d, and the added
// constants make each later piece start and end at 1 as well. For t = 0.5 the second piece
// applies: 0.5 - 0.5455 = -0.0455, and 7.5625 * 0.00207 + 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// OutBounce mirrored in both time and value, so t = 0.5 gives about 1 - 0.766 = 0.234.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Amplitude below 1 would never reach the end value on the first swing; it counts as 1.
void ElasticShape(float amplitude, float period, float& a, float& s) {
    // Both branches choose the shift s so that a * sin(s * TWO_PI / period) is 1. This is what
    // makes the callers' curves meet their end value, or the middle for InOutElastic. For
    // amplitude 1 it is a quarter period; a larger amplitude needs a smaller shift.
    if (amplitude < 1.0f) {
        a = 1.0f;
        s = period / 4.0f;
    } else {
        a = amplitude;
        s = period / TWO_PI * std::asin(1.0f / a);
    }
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = period > 0.0f ? period : ELASTIC_PERIOD;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    // With t now in (-1, 0), the exponential grows from 1/1024 to 1, so the swings get larger
    // towards the end.
    t -= 1.0f;
    return -(a * std::exp2(10.0f * t) * std::sin((t - s) * TWO_PI / p));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = period > 0.0f ? period : ELASTIC_PERIOD;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * TWO_PI / p) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float p = period > 0.0f ? period : IN_OUT_ELASTIC_PERIOD;
    float a, s;
    ElasticShape(amplitude, p, a, s);
    // Maps the two halves to [-1, 0) and [0, 1). At 0 both branches come to 0.5, so the curve has
    // no jump in the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::exp2(10.0f * t) * std::sin((t - s) * TWO_PI / p));
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * TWO_PI / p) * 0.5f + 1.0f;
}

float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

// The second half is the first one mirrored about (0.5, 0.5). With power 3, t = 0.25 gives 0.5 *
// 0.125 = 0.0625 and t = 0.75 gives 0.9375.
float InOutPower(float t, int power) {
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, float(power));
    return 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), float(power));
}

float EvaluateFlash(Ease ease, float t, float flashCount, float strength) {
    // The count is cut to a whole number and is at least 1, so the default overshoot of 1.70158
    // means a single flash.
    const int flashes = std::max(1, int(flashCount));
    strength = std::clamp(strength, -1.0f, 1.0f);
    const float phase = t * float(flashes);
    // At t = 1 the phase equals the count, which would name a leg past the last one; the min keeps
    // it on the last leg, with u = 1.
    const int leg = std::min(int(phase), flashes - 1);
    const float u = std::clamp(phase - float(leg), 0.0f, 1.0f);
    float shaped = u;
    switch (ease) {
        case Ease::InFlash:
            shaped = u * u;
            break;
        case Ease::OutFlash:
            shaped = 1.0f - (1.0f - u) * (1.0f - u);
            break;
        case Ease::InOutFlash:
            shaped = InOutQuad(u);
            break;
        default:
            break;
    }
    // Legs pair into pulses (there and back); the strength weighs each pulse's height.
    const bool outward = leg % 2 == 0;
    // Both legs of a pulse share one weight, so the way back starts at the height the way out
    // reached. With 4 flashes and t = 0.6, the phase is 2.4: leg 2, u = 0.4, pulse 1 of 2.
    const int pulse = leg / 2;
    const int pulses = (flashes + 1) / 2;
    float weight = 1.0f;
    // Strength 1 with 4 flashes weighs the two pulses 1 and 0.5; strength -1, on the next line,
    // weighs them 0.5 and 1. No pulse drops to 0.
    if (strength > 0.0f) weight = 1.0f - strength * float(pulse) / float(pulses);
    if (strength < 0.0f) weight = 1.0f + strength * float(pulses - 1 - pulse) / float(pulses);
    // An odd count's last leg is the arrival: it always reaches the end value.
    if (outward && leg == flashes - 1) weight = 1.0f;
    return outward ? weight * shaped : weight * (1.0f - shaped);
}

}  // namespace

const char* EaseName(Ease ease) {
    for (const EaseEntry& entry : EASES) {
        if (entry.ease == ease) return entry.name;
    }
    // A value outside the table is called "Linear", in line with EvaluateEase, which returns t for
    // it.
    return "Linear";
}

bool ParseEase(std::string_view name, Ease& out) {
    for (const EaseEntry& entry : EASES) {
        if (EqualsIgnoringCase(name, entry.name)) {
            out = entry.ease;
            return true;
        }
    }
    return false;
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(t)) t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        // These leave before the ends are pinned, because an even number of flashes must finish on
        // 0, not 1.
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return EvaluateFlash(ease, t, overshootOrAmplitude, period);
        default:
            break;
    }
    // Exact ends for every other curve: InExpo, for one, would give 1/1024 at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::exp2(-10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            // The root needs t within [0, 1]; beyond 1 its argument would be negative and the
            // result NaN.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic:
            return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack:
            // Negative while t < s / (s + 1). With the default overshoot, t = 0.5 gives 0.25 *
            // (1.35079 - 1.70158), about -0.088; OutBack mirrors this to about 1.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // The larger overshoot applies to both halves, which meet at 0.5 when u = 1 whatever k
            // is.
            const float k = s * IN_OUT_BACK_OVERSHOOT_FACTOR;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            u -= 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        default:
            return t;
    }
}

}  // namespace engine
