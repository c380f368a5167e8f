#include "game/battle/hand/TutorialHand.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"

namespace game {

void TutorialHand::Awake() {
    rectTr = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
    defaultPos = transform().position();
}

void TutorialHand::Start() {
    if (img) engine::TweenAlpha(*img, 0.0f, 0.0f);
}

void TutorialHand::OnDestroy() {
    if (img) engine::Tweens::Kill(img.Get());
    if (engine::RectTransform* rect = ImageRect()) engine::Tweens::Kill(rect);
}

engine::RectTransform* TutorialHand::ImageRect() const {
    return img ? img->rectTransform() : nullptr;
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

void TutorialHand::Hide() {
    seq.Kill();
    if (!img) return;
    engine::TweenAlpha(*img, 0.0f, FADE_OUT_SECONDS);
    if (engine::RectTransform* rect = ImageRect()) engine::Tweens::Kill(rect);
}

}  // namespace game
