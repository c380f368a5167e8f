/*
 * Animates a menu button between a selected look and the one measured in Awake. A tap goes to
 * MenuSelectorManager, which calls SetToSelected or SetToDeselected back; those switch the
 * background and highlight at once and hand the size and icon changes to two separate sequences.
 * Awake must run before either call, since it finds the rects and records the sizes that
 * deselection returns to.
 */
#include "game/home/menu/MenuButtonController.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/home/menu/MenuSelectorManager.h"

namespace game {

void MenuButtonController::Awake() {
    button = gameObject().GetComponentInChildren<engine::Button>(true);
    buttonRect = dynamic_cast<engine::RectTransform*>(&transform());
    buttonLayoutelement = GetComponent<engine::LayoutElement>();
    if (assignedIcon) {
        iconRect = dynamic_cast<engine::RectTransform*>(&assignedIcon->transform());
        firstIconPosition = iconRect->anchoredPosition();
        const engine::Vector3 scale = iconRect->localScale();
        firstIconSize = {scale.x, scale.y};
    }
    // Measured before any animation, because deselecting tweens back to these values; taken later,
    // they could hold a half-grown size.
    firstButtonHeight = GetButtonHeight();
    firstButtonWidht = GetButtonWidth();
    if (highlight) highlight->SetActive(false);
    if (button) {
        // The lambda keeps the menu type as it is now, so a later change of menuType doesn't reach
        // the tap; the manager is looked up at tap time.
        button->onClick.AddListener(
            [type = menuType] {
                if (MenuSelectorManager::instance) MenuSelectorManager::instance->SwitchToMenu(type);
            },
            this);
    }
}

void MenuButtonController::OnDestroy() {
    buttonSequence.Kill();
    iconSequence.Kill();
}

void MenuButtonController::SetToSelected() {
    // A repeated call would otherwise restart the icon from a third of its size.
    if (isButtonSelected) return;
    isButtonSelected = true;
    SetButtonBG(true);
    AnimateButton(targetButtonHeight, targetButtonWidth, buttonAnimationTime);
    AnimateIcon(targetIconSize, targetIconSize / 3.0f, targetIconHeight, iconAnimationTime);
    if (highlight) highlight->SetActive(true);
}

void MenuButtonController::SetToDeselected() {
    if (!isButtonSelected) return;
    isButtonSelected = false;
    SetButtonBG(false);
    AnimateButton(firstButtonHeight, firstButtonWidht, buttonAnimationTime);
    // The icon starts at its full selected scale even if the pop was still running; with the
    // default 0.3 s the way back takes 0.15 s.
    AnimateIcon(firstIconSize.y, targetIconSize, firstIconPosition.y, iconAnimationTime * 0.5f);
    if (highlight) highlight->SetActive(false);
}

void MenuButtonController::SetButtonBG(bool isActive) {
    if (!bg) return;
    bg->SetSprite(isActive ? activeBG : passiveBG);
    bg->color = isActive ? activeColor : passiveColor;
}

// Height goes to the rect and width to the layout element's preferred width, both over the same
// duration; a missing component reads 0 and ignores writes.
void MenuButtonController::AnimateButton(float height, float width, float duration) {
    // A sequence still running would go on driving the same sizes towards its own end.
    buttonSequence.Kill();
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    sequence
        .Append(engine::Tweens::To<float>(
                    this, [this] { return GetButtonHeight(); }, [this](float h) { SetButtonHeight(h); },
                    height, duration)
                    .SetEase(buttonEaseType))
        .Join(engine::Tweens::To<float>(
                  this, [this] { return GetButtonWidth(); }, [this](float w) { SetButtonWidth(w); }, width,
                  duration)
                  .SetEase(buttonEaseType));
    buttonSequence = sequence;
}

void MenuButtonController::AnimateIcon(float sizeTo, float sizeFrom, float iconHeight, float duration) {
    iconSequence.Kill();
    if (!iconRect) return;
    engine::Sequence& sequence = engine::Tweens::Sequence();
    sequence.SetTarget(this);
    sequence.Append(engine::TweenAnchorPosY(*iconRect, iconHeight, duration).SetEase(iconEaseType))
        .Join(engine::TweenScale(*iconRect, sizeTo, duration)
                  .From(engine::Vector3(sizeFrom))
                  .SetEase(iconEaseType));
    iconSequence = sequence;
}

float MenuButtonController::GetButtonHeight() const {
    return buttonRect ? buttonRect->rect().height : 0.0f;
}

void MenuButtonController::SetButtonHeight(float height) {
    if (buttonRect) buttonRect->SetSizeDelta({buttonRect->sizeDelta().x, height});
}

float MenuButtonController::GetButtonWidth() const {
    return buttonLayoutelement ? buttonLayoutelement->preferredWidth() : 0.0f;
}

void MenuButtonController::SetButtonWidth(float widht) {
    if (buttonLayoutelement) buttonLayoutelement->SetPreferredWidth(widht);
}

}  // namespace game
