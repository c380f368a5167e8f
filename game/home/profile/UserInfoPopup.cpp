/*
 * Fills the labels at two different times: points and rank on each Show, the name once in Start
 * and again when NameChangedEvent is raised. The name therefore stays current while this popup is
 * open under the name popup.
 */
#include "game/home/profile/UserInfoPopup.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/profile/NameChangePopup.h"

namespace game {

void UserInfoPopup::Awake() {
    BasePopup::Awake();
    if (nameChangeOpener) nameChangeOpener->onClick.AddListener(this, &UserInfoPopup::OnTapNameChangeButton);
}

void UserInfoPopup::Start() {
    BasePopup::Start();
    if (NameChangePopup::instance)
        NameChangePopup::instance->NameChangedEvent.AddListener(this, &UserInfoPopup::OnNameChanged);
    OnNameChanged();
}

void UserInfoPopup::Show() {
    BasePopup::Show();
    if (pointText) pointText->text = std::to_string(LeaderboardManager::GetPlayerPoint());
    // The point total comes from a static call, but the rank needs a live leaderboard; without one
    // the label keeps its previous text.
    if (rankingText && LeaderboardManager::instance)
        rankingText->text = std::to_string(LeaderboardManager::instance->GetPlayerRanking());
}

void UserInfoPopup::OnNameChanged() {
    if (userName) userName->text = NameChangePopup::GetPlayerName();
}

void UserInfoPopup::OnTapNameChangeButton() {
    if (NameChangePopup::instance) NameChangePopup::instance->Show();
}

}  // namespace game
