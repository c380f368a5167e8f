#include "game/home/menu/ButtonInteraction.h"

#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/audio/GlobalAudioManager.h"

namespace game {

void ButtonInteraction::Awake() {
    button = GetComponent<engine::Selectable>();
    engine::Transform* scaled = affectsParent ? transform().parent() : &transform();
    target = dynamic_cast<engine::RectTransform*>(scaled);
}

void ButtonInteraction::OnDisable() {
    // A release that never comes (the button was switched off while held) must not leave it
    // pressed in.
    KillTweens();
    if (pressed_ && target) target->SetLocalScale(engine::Vector3(1.0f));
    pressed_ = false;
}

void ButtonInteraction::OnDestroy() {
    KillTweens();
}

void ButtonInteraction::OnPointerDown(engine::PointerEventData&) {
    if (!Interactable()) return;
    KillTweens();
    pressed_ = true;
    ScaleTo(pressedScale, downTween);
}

void ButtonInteraction::OnPointerUp(engine::PointerEventData&) {
    if (!Interactable()) {
        // Pressed while interactable, released after it stopped being so: back to rest, no
        // feedback.
        if (pressed_) {
            KillTweens();
            ScaleTo(1.0f, upTween);
        }
        pressed_ = false;
        return;
    }
    KillTweens();
    pressed_ = false;
    ScaleTo(1.0f, upTween);
    HapticManager::Trigger(hapticType);
    if (GlobalAudioManager::instance) GlobalAudioManager::instance->Play(soundTag);
}

void ButtonInteraction::KillTweens() {
    upTween.Kill();
    downTween.Kill();
}

bool ButtonInteraction::Interactable() const {
    return button && button->IsInteractable();
}

void ButtonInteraction::ScaleTo(float scale, engine::TweenHandle& handle) {
    if (!target) return;
    handle = engine::TweenScale(*target, scale, PRESS_SECONDS).SetUpdate(true);
}

}  // namespace game
