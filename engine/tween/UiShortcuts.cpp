/*
 * Builds tweens for user-interface elements out of getter and setter lambdas. Plain values go
 * through Tweens::To, while punches and shakes get their waypoints first and then share
 * VibrateAnchorPos. In both cases the lambdas hold a raw pointer to the element, and the same
 * element is set as the tween's target, which lets the runner end the tween before it would call a
 * setter on a destroyed object.
 */
#include "engine/tween/UiShortcuts.h"

#include <cmath>
#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// Moves one component of the anchored position: axis 0 is x and axis 1 is y.
Tweener<float>& TweenAnchorAxis(RectTransform& rect, float end, float duration, int axis) {
    RectTransform* r = &rect;
    return Tweens::To<float>(
        r, [r, axis] { return r->anchoredPosition()[axis]; },
        [r, axis](float value) {
            // The position is read afresh on each update so that the other axis keeps its current
            // value and an x and a y tween can run together. With the rect at (10, 20), an x value
            // of 30 writes (30, 20).
            Vector2 position = r->anchoredPosition();
            position[axis] = value;
            r->SetAnchoredPosition(position);
        },
        end, duration);
}

// A vibration of the anchored position around where it is when the tween starts.
VibrationTween& VibrateAnchorPos(RectTransform& rect, std::vector<Vector3> offsets, float duration,
                                 bool snapping, bool smooth) {
    RectTransform* r = &rect;
    // Both lambdas must see the same start value, so it lives behind a shared pointer; a Vector2
    // captured by value would give each lambda its own copy.
    auto start = std::make_shared<Vector2>();
    auto& tween = Tweens::Create<VibrationTween>(
        std::move(offsets), duration, [r, start] { *start = r->anchoredPosition(); },
        [r, start, snapping](const Vector3& offset) {
            Vector2 position = *start + Vector2(offset);
            // Rounds the final position rather than the offset: a start of 10.4 plus an offset of
            // 3.3 gives 13.7, applied as 14.
            if (snapping) position = Vector2(std::round(position.x), std::round(position.y));
            r->SetAnchoredPosition(position);
        },
        smooth);
    // Create, unlike To, takes no target, so it is set here; without it Tweens::Kill would not
    // find the tween by its element.
    tween.SetTarget(&rect);
    return tween;
}

}  // namespace

Tweener<Vector2>& TweenAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector2>(
        r, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
        duration);
}
Tweener<float>& TweenAnchorPosX(RectTransform& rect, float end, float duration) {
    return TweenAnchorAxis(rect, end, duration, 0);
}
Tweener<float>& TweenAnchorPosY(RectTransform& rect, float end, float duration) {
    return TweenAnchorAxis(rect, end, duration, 1);
}
Tweener<Vector2>& TweenSizeDelta(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<Vector2>(
        r, [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration);
}

Tweener<Color>& TweenColor(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    return Tweens::To<Color>(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}
Tweener<float>& TweenAlpha(Graphic& graphic, float end, float duration) {
    Graphic* g = &graphic;
    // Only the a channel is read and written, so this can run beside code that changes the red,
    // green or blue.
    return Tweens::To<float>(
        g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, end, duration);
}
Tweener<float>& TweenAlpha(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To<float>(
        g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration);
}
Tweener<float>& TweenFillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return Tweens::To<float>(
        i, [i] { return i->fillAmount(); }, [i](float amount) { i->SetFillAmount(amount); }, end, duration);
}
Tweener<float>& TweenValue(Slider& slider, float end, float duration) {
    Slider* s = &slider;
    return Tweens::To<float>(
        s, [s] { return s->value(); }, [s](float value) { s->SetValue(value); }, end, duration);
}

VibrationTween& TweenPunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato,
                                    float elasticity) {
    // The z of the punch is zero because the position has two axes. The last two arguments turn
    // snapping off and smoothing on.
    return VibrateAnchorPos(rect, PunchOffsets(Vector3(punch, 0.0f), duration, vibrato, elasticity), duration,
                            false, true);
}
VibrationTween& TweenShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato,
                                    float randomness, bool snapping, bool fadeOut) {
    // Vector2(strength) puts the same strength on both axes and also selects the other overload;
    // passing the float on would call this function again.
    return TweenShakeAnchorPos(rect, duration, Vector2(strength), vibrato, randomness, snapping, fadeOut);
}
VibrationTween& TweenShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato,
                                    float randomness, bool snapping, bool fadeOut) {
    // A z strength of exactly zero makes ShakeOffsets choose directions in the x-y plane, so no
    // part of a jolt is lost when the z is dropped.
    return VibrateAnchorPos(rect,
                            ShakeOffsets(duration, Vector3(strength, 0.0f), vibrato, randomness, fadeOut),
                            duration, snapping, false);
}

}  // namespace engine
