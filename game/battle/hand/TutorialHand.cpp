/*
 * Plays looping gestures on the hand's image, while a separate per-frame follow moves the
 * component's own transform toward currentTarget. Awake stores the position both drag gestures
 * start from, and Start makes the image invisible. The click, loop-drag and show loops are kept in
 * no handle and are ended by killing tweens on their target, whereas the one-way drag is a
 * sequence held in seq; Hide and OnDestroy therefore do both.
 */
#include "game/battle/hand/TutorialHand.h"

#include "engine/core/Time.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "game/framework/utilities/KaltoUtilities.h"

namespace game {

void TutorialHand::Awake() {
    // The cast gives null on an object with a plain transform, which leaves rectTr empty.
    rectTr = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    defaultPos = transform().position();
}

void TutorialHand::Start() {
    if (img) engine::TweenAlpha(*img, 0.0f, 0.0f);
}

void TutorialHand::Update() {
    if (!currentTarget.transform) return;
    const float dt = engine::Time::deltaTime();
    // The offset is added in world axes, so it does not turn or scale with the target.
    const engine::Vector3 goal = currentTarget.transform->position() + currentTarget.positionOffset;
    const engine::Vector3 position = KaltoUtilities::Decay(transform().position(), goal, FOLLOW_RATE, dt);
    // At 60 frames a second the weight is 15/60 = 0.25, a quarter of the remaining turn per frame.
    const engine::Quaternion rotation =
        engine::Slerp(transform().rotation(), currentTarget.rotation, dt * FOLLOW_RATE);
    transform().SetPosition(position);
    transform().SetRotation(rotation);
}

void TutorialHand::OnDestroy() {
    seq.Kill();
    // Fades are killed through the image, but movement, scale and tilt through its rect, so both
    // calls are needed.
    if (img) engine::Tweens::Kill(img.Get());
    if (engine::RectTransform* rect = ImageRect()) engine::Tweens::Kill(rect);
}

engine::RectTransform* TutorialHand::ImageRect() const {
    return img ? img->rectTransform() : nullptr;
}

void TutorialHand::AnimateClicked() {
    if (!img) return;
    engine::TweenAlpha(*img, 1.0f, FADE_IN_SECONDS);
    engine::RectTransform* rect = ImageRect();
    if (!rect) return;
    // Scale and tilt share one duration, so they reach their ends together: 0.8 s out, 0.8 s back.
    engine::TweenScale(*rect, CLICK_SCALE, CLICK_SECONDS)
        .From(engine::Vector3(1.0f))
        .SetEase(engine::Ease::InBack)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
    engine::TweenLocalRotation(*rect, engine::Vector3(0, 0, CLICK_TILT_DEGREES), CLICK_SECONDS)
        .From(engine::Vector3(0.0f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
}

void TutorialHand::AnimateLoopDragMovement(engine::Vector3 pos) {
    if (!img) return;
    engine::TweenAlpha(*img, 1.0f, FADE_IN_SECONDS);
    if (engine::RectTransform* rect = ImageRect()) {
        engine::TweenPosition(*rect, pos, LOOP_DRAG_SECONDS)
            .From(defaultPos)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
    }
}

void TutorialHand::AnimateDragMovement(engine::Vector3 pos) {
    // Stopped ahead of the guard, so an earlier drag ends even when there is no image to animate.
    seq.Kill();
    engine::RectTransform* rect = ImageRect();
    if (!img || !rect) return;
    engine::Ref<engine::RectTransform> hand(rect);
    const engine::Vector3 start = defaultPos;
    engine::Sequence& drag = engine::Tweens::Sequence();
    // The steps run one after another: 0.01 s fade-in, 1 s move and 0.2 s fade-out, so a cycle
    // lasts 1.21 s.
    drag.Append(engine::TweenAlpha(*img, 1.0f, DRAG_FADE_IN_SECONDS))
        .Append(engine::TweenPosition(*rect, pos, DRAG_MOVE_SECONDS).From(start))
        .Append(engine::TweenAlpha(*img, 0.0f, DRAG_FADE_OUT_SECONDS))
        .AppendCallback([hand, start] {
            // The hand returns to the start while it is invisible, so the jump back is not seen.
            // The Ref is tested because the rect may be gone by then.
            if (hand) hand->SetPosition(start);
        });
    drag.SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
    seq = drag;
}

void TutorialHand::Show() {
    if (!img) return;
    engine::TweenAlpha(*img, 1.0f, SHOW_SECONDS);
    if (engine::RectTransform* rect = ImageRect()) {
        engine::TweenScale(*rect, SHOW_SCALE_TO, SHOW_SECONDS)
            .From(engine::Vector3(SHOW_SCALE_FROM))
            .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
    }
}

void TutorialHand::Hide() {
    seq.Kill();
    if (!img) return;
    // A fade-in still running would otherwise end at full opacity over the fade-out.
    engine::Tweens::Kill(img.Get());
    engine::TweenAlpha(*img, 0.0f, FADE_OUT_SECONDS);
    if (engine::RectTransform* rect = ImageRect()) engine::Tweens::Kill(rect);
}

}  // namespace game
