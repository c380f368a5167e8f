#pragma once
// Tweens of user-interface elements, each targeted at the element it moves: Tweens::Kill(x)
// stops them, and they end quietly when its object is destroyed. Colours and alphas work on
// any graphic (images and texts); alpha leaves the colour's other channels alone. Punches and
// shakes of the anchored position end back where they started.

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/VibrationTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tweener<Vector2>& TweenAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tweener<float>& TweenAnchorPosX(RectTransform& rect, float end, float duration);
Tweener<float>& TweenAnchorPosY(RectTransform& rect, float end, float duration);
Tweener<Vector2>& TweenSizeDelta(RectTransform& rect, Vector2 end, float duration);

Tweener<Color>& TweenColor(Graphic& graphic, Color end, float duration);
Tweener<float>& TweenAlpha(Graphic& graphic, float end, float duration);
Tweener<float>& TweenAlpha(CanvasGroup& group, float end, float duration);
Tweener<float>& TweenFillAmount(Image& image, float end, float duration);
Tweener<float>& TweenValue(Slider& slider, float end, float duration);

VibrationTween& TweenPunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato = 10,
                                    float elasticity = 1.0f);
VibrationTween& TweenShakeAnchorPos(RectTransform& rect, float duration, float strength = 100.0f,
                                    int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                    bool fadeOut = true);
VibrationTween& TweenShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato = 10,
                                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace engine
