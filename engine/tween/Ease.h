#pragma once
// Easing curves by name. Content names them in JSON ("OutQuad"), code passes the enumerator.

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Overshoot of the Back eases, amplitude of the Elastic ones.
inline constexpr float DEFAULT_EASE_OVERSHOOT = 1.70158f;
// 0 lets Elastic pick its customary period (0.3, or 0.45 for InOutElastic); balanced Flash.
inline constexpr float DEFAULT_EASE_PERIOD = 0.0f;

// The enumerator's own name, e.g. "InOutBack".
const char* EaseName(Ease ease);
// Accepts the names EaseName gives, in any letter case; false leaves `out` as it was.
bool ParseEase(std::string_view name, Ease& out);

// Eased progress for `t01` (clamped to [0, 1]). Every curve except the Flash family runs exactly
// from 0 to 1; Back and Elastic leave [0, 1] on the way.
//
// Back: `overshootOrAmplitude` is the overshoot. Elastic: it is the amplitude (below 1 counts as
// 1) and `period` the oscillation period as a fraction of the duration.
//
// Flash family: the value travels between start (0) and end (1) and back, once per flash;
// `overshootOrAmplitude` is the number of flashes (whole, at least 1), so an odd count ends on the
// end value and an even count on the start value. `period` in [-1, 1] is the strength: 0 gives
// every flash full height, towards 1 the flashes weaken as time goes, towards -1 they start weak
// and gain strength. The final arrival of an odd count always reaches the end value. Flash moves
// linearly within each flash; InFlash, OutFlash and InOutFlash shape each one like the Quad eases.
float EvaluateEase(Ease ease, float t01, float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT,
                   float period = DEFAULT_EASE_PERIOD);

}  // namespace engine
