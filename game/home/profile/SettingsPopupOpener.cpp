/*
 * Shows the settings popup when the button on this object is clicked, and does nothing while no
 * popup instance exists.
 */
#include "game/home/profile/SettingsPopupOpener.h"

#include "engine/ui/Button.h"
#include "game/home/profile/SettingsPopup.h"

namespace game {

void SettingsPopupOpener::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(
            [] {
                if (SettingsPopup::instance) SettingsPopup::instance->Show();
            },
            this);
    }
}

}  // namespace game
