/*
 * Starts up to three independent shake tweens on the object, one handle per kind, and on
 * destruction kills those of the kinds switched on.
 */
#include "game/battle/testing/ShakeObject.h"

#include "engine/tween/Shortcuts.h"

namespace game {

namespace {

bool IsShaking(const engine::TweenHandle& tween) {
    return tween.IsActive() && tween.IsPlaying();
}

}  // namespace

void ShakeObject::Shake() {
    // A shake still running is left to finish, so repeated calls neither restart nor stack it; a
    // finished one is replaced by a new tween in the same handle.
    if (scale && !IsShaking(scaleTween)) {
        scaleTween = engine::TweenShakeScale(transform(), scaleDuration, scaleStrenght, scaleVibrato,
                                             scaleRandomness, true);
    }
    if (rot && !IsShaking(rotationTween)) {
        rotationTween = engine::TweenShakeRotation(transform(), rotDuration, rotStrenght, rotVibrato,
                                                   rotRandomness, true);
    }
    if (pos && !IsShaking(posTween)) {
        posTween = engine::TweenShakePosition(transform(), posDuration, posStrenght, posVibrato,
                                              posRandomness, false, true);
    }
}

void ShakeObject::OnDestroy() {
    if (scale) scaleTween.Kill();
    if (rot) rotationTween.Kill();
    if (pos) posTween.Kill();
}

}  // namespace game
