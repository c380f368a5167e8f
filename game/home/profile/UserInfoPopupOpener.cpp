/*
 * Connects a button to the profile popup and keeps a label equal to the player's name, filling it
 * once at start and again whenever the name-change event fires.
 */
#include "game/home/profile/UserInfoPopupOpener.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/profile/NameChangePopup.h"
#include "game/home/profile/UserInfoPopup.h"

namespace game {

void UserInfoPopupOpener::Awake() {
    if (infoOpener) infoOpener->onClick.AddListener(this, &UserInfoPopupOpener::OnTap);
}

void UserInfoPopupOpener::Start() {
    if (NameChangePopup::instance)
        NameChangePopup::instance->NameChangedEvent.AddListener(this, &UserInfoPopupOpener::OnNameChanged);
    // The event reports later changes, so the label needs this first fill.
    OnNameChanged();
}

void UserInfoPopupOpener::OnTap() {
    if (UserInfoPopup::instance) UserInfoPopup::instance->Show();
}

void UserInfoPopupOpener::OnNameChanged() {
    if (nameLabel) nameLabel->text = NameChangePopup::GetPlayerName();
}

}  // namespace game
