/*
 * Binds a click and an availability check to one UI button. Awake hooks up the click and
 * Initialize supplies what it runs, so a tap before that does nothing.
 */
#include "game/debug/controls/DebugControlButton.h"

#include "engine/core/GameObject.h"

namespace game::KaltoDebugUtils {

void DebugControlButton::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(this, &DebugControlButton::OnTap);
}

void DebugControlButton::Initialize(const std::string& text, TapCallback tap, RefreshCallback refresh) {
    tapCallback = std::move(tap);
    refreshCallback = std::move(refresh);
    UpdateLabel(text);
}

void DebugControlButton::UpdateLabel(const std::string& text) {
    if (label) label->text = text;
}

void DebugControlButton::UpdateState() {
    // The predicate is tested for presence first, as calling an empty std::function throws.
    if (button) button->interactable = !refreshCallback || refreshCallback();
}

void DebugControlButton::OnTap() {
    if (tapCallback) tapCallback();
}

}  // namespace game::KaltoDebugUtils
