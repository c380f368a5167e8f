/*
 * Finds the popup and the button once in Awake; a tap then calls Hide through the interface,
 * whatever the popup's concrete type.
 */
#include "game/framework/ui/PopupHider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/IBasePopup.h"

namespace game {

void PopupHider::Awake() {
    popup = gameObject().GetComponentInParent<IBasePopup>();
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener(this, &PopupHider::OnTap);
}

void PopupHider::OnTap() {
    if (popup) popup->Hide();
}

}  // namespace game
