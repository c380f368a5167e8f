/*
 * Subscribes to the popup found on its object or above it, and answers each shown or hidden
 * notification with a vertical scale tween.
 */
#include "game/framework/ui/PopupAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/framework/ui/IBasePopup.h"

namespace game {

namespace {
constexpr float SHOWN_START_SCALE = 0.01f;
constexpr float SHOW_OVERSHOOT = 1.5f;
constexpr float HIDDEN_END_SCALE = 0.25f;
}  // namespace

void PopupAnimator::Awake() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (IBasePopup* popup = gameObject().GetComponentInParent<IBasePopup>()) {
        popup->SubscribeShown([this] { OnShown(); }, this);
        popup->SubscribeHidden([this] { OnHidden(); }, this);
    }
}

void PopupAnimator::OnShown() {
    if (!rectTransform) return;
    // From fixes the starting scale, so a show begins at 0.01 even though a finished hide left the
    // rectangle at 0.25.
    engine::TweenScaleY(*rectTransform, 1.0f, DURATION)
        .SetEase(engine::Ease::OutBack, SHOW_OVERSHOOT)
        .SetUpdate(true)
        .From(SHOWN_START_SCALE);
}

void PopupAnimator::OnHidden() {
    if (!rectTransform) return;
    // Starts at full scale, even when the popup is hidden partway through its show tween.
    engine::TweenScaleY(*rectTransform, HIDDEN_END_SCALE, DURATION)
        .SetEase(engine::Ease::InCubic)
        .SetUpdate(true)
        .From(1.0f);
}

}  // namespace game
