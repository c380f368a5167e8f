/*
 * Connects two toggles to the audio mute and haptic states while the popup is open. Show detaches
 * the listeners, copies the current states into the toggles and attaches again; Hide detaches
 * them. Flips in between go straight to the managers.
 */
#include "game/home/profile/SettingsPopup.h"

#include "engine/ui/Toggle.h"
#include "game/framework/audio/GlobalAudioManager.h"
#include "game/framework/audio/HapticManager.h"

namespace game {

void SettingsPopup::Show() {
    BasePopup::Show();
    // Shown again while open: the listeners must not run for the refresh nor be added twice.
    StopListening();
    if (soundToggle) {
        // The toggle means sound on while the manager holds mute, so the value is inverted here
        // and in OnSoundToggled; without a manager the toggle shows on.
        soundToggle->SetIsOn(!(GlobalAudioManager::instance && GlobalAudioManager::instance->IsMute()));
        soundToggle->onValueChanged.AddListener(this, &SettingsPopup::OnSoundToggled);
    }
    if (hapticToggle) {
        hapticToggle->SetIsOn(HapticManager::GetHapticState());
        hapticToggle->onValueChanged.AddListener(this, &SettingsPopup::OnHapticToggled);
    }
}

void SettingsPopup::Hide() {
    BasePopup::Hide();
    StopListening();
}

void SettingsPopup::OnSoundToggled(bool state) {
    if (GlobalAudioManager::instance) GlobalAudioManager::instance->SetMute(!state);
}

void SettingsPopup::OnHapticToggled(bool state) {
    HapticManager::SetHapticState(state);
}

void SettingsPopup::StopListening() {
    if (soundToggle) soundToggle->onValueChanged.RemoveListener(this, &SettingsPopup::OnSoundToggled);
    if (hapticToggle) hapticToggle->onValueChanged.RemoveListener(this, &SettingsPopup::OnHapticToggled);
}

}  // namespace game
