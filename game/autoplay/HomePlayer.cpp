/*
 * Picks the next move by trying a fixed order of cases on each Look: the tutorial's hand, the new
 * rank popup, the climb, one visit to the leaderboard, then the Play menu and its Play button. A
 * helper that finds nothing to do lets the next case have its turn. Tap positions come from
 * Sight::TapPoint, which answers only after watching a control over successive frames, so an empty
 * result often means the control has not settled yet. boardSeen_ and climbTold_ carry what must be
 * remembered between calls.
 */
#include "game/autoplay/HomePlayer.h"

#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/framework/ui/PopupHider.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/leaderboard/NewRankingPopup.h"
#include "game/home/menu/MenuButtonController.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "game/home/navigation/GamePlayLoader.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

std::optional<PlayerMove> HomePlayer::Look(Sight& sight) {
    if (auto move = FollowTutorial(sight)) return move;
    if (auto move = CloseNewRank(sight)) return move;
    if (auto move = WaitForClimb()) return move;
    // The flag is set on seeing the leaderboard as the current menu, not on tapping its button, so
    // a tap that did not take is tried again.
    if (!boardSeen_) {
        if (MenuIs(MenuType::Leaderboard)) {
            boardSeen_ = true;
        } else {
            return OpenMenu(sight, MenuType::Leaderboard, "opened the leaderboard");
        }
    }
    const LeaderboardManager* board = LeaderboardManager::instance.Get();
    // Keeps the Play menu closed while the board is shown, also on frames when forceStopSwitch is
    // not set and WaitForClimb has let the call through.
    if (board && board->isShown) return std::nullopt;  // the climb begins
    if (!MenuIs(MenuType::Play)) return OpenMenu(sight, MenuType::Play, "opened the Play menu");
    return TapPlay(sight);
}

std::optional<PlayerMove> HomePlayer::FollowTutorial(Sight& sight) {
    const TutorialManager* tutorial = engine::FindObjectOfType<TutorialManager>();
    if (!tutorial || tutorial->tutorialIndex != TutorialManager::FIFTH_STEP || !tutorial->tutorialHand)
        return std::nullopt;
    const TutorialHand& hand = *tutorial->tutorialHand;
    if (!hand.img || hand.img->color.a < SHOWN_HAND_ALPHA) return std::nullopt;
    // The hand lets the pointer through: what lies under it is what it points at.
    const engine::GameObject* under = Sight::TopmostAt(Sight::CentreOf(hand.gameObject()));
    // The topmost hit may be a label or image inside the button, so the button is looked for from
    // the hit upward.
    const engine::Button* button = under ? under->GetComponentInParent<engine::Button>() : nullptr;
    if (!button) return std::nullopt;
    const std::optional<engine::Vector2> at = sight.TapPoint(button->gameObject());
    if (!at) return std::nullopt;
    return PlayerMove{FingerScript::Tap(*at), "followed the tutorial's hand to " + button->gameObject().name,
                      1.0f};
}

std::optional<PlayerMove> HomePlayer::CloseNewRank(Sight& sight) {
    const NewRankingPopup* popup = NewRankingPopup::instance.Get();
    if (!popup || !popup->isShown) return std::nullopt;
    const PopupHider* hider = popup->gameObject().GetComponentInChildren<PopupHider>();
    if (!hider) return std::nullopt;
    const std::optional<engine::Vector2> at = sight.TapPoint(hider->gameObject());
    // Look then goes on to the later cases; a control that the popup covers still fails TapPoint's
    // hit test.
    if (!at) return std::nullopt;
    const std::string rank = popup->rankingText ? popup->rankingText->text : "?";
    return PlayerMove{FingerScript::Tap(*at), "closed the new rank popup (rank " + rank + ")", 1.0f};
}

std::optional<PlayerMove> HomePlayer::WaitForClimb() {
    const MenuSelectorManager* menu = MenuSelectorManager::instance.Get();
    if (!menu || !menu->forceStopSwitch) {
        // Arms the line again, so the next climb is told of once as well.
        climbTold_ = false;
        return std::nullopt;
    }
    // A move with no gesture still ends Look here, which keeps the player from tapping menus while
    // switching is stopped. The empty line keeps repeats silent.
    if (climbTold_) return PlayerMove{{}, "", 0.25f};
    climbTold_ = true;
    return PlayerMove{{}, "waiting for the leaderboard climb", 0.25f};
}

std::optional<PlayerMove> HomePlayer::OpenMenu(Sight& sight, MenuType menu, const char* line) {
    const MenuButtonController* button = MenuButton(menu);
    if (!button) return std::nullopt;
    const std::optional<engine::Vector2> at = sight.TapPoint(button->gameObject());
    if (!at) return std::nullopt;
    return PlayerMove{FingerScript::Tap(*at), line, 1.0f};
}

std::optional<PlayerMove> HomePlayer::TapPlay(Sight& sight) {
    const GamePlayLoader* play = engine::FindObjectOfType<GamePlayLoader>();
    if (!play) return std::nullopt;
    const std::optional<engine::Vector2> at = sight.TapPoint(play->gameObject());
    if (!at) return std::nullopt;
    // A longer rest than after the other taps, to give the game time to act on Play before the
    // next look.
    return PlayerMove{FingerScript::Tap(*at), "tapped Play", 3.0f};
}

MenuButtonController* HomePlayer::MenuButton(MenuType menu) {
    for (MenuButtonController* button : engine::FindObjectsOfType<MenuButtonController>()) {
        if (button->menuType == menu) return button;
    }
    return nullptr;
}

bool HomePlayer::MenuIs(MenuType menu) {
    const MenuSelectorManager* selector = MenuSelectorManager::instance.Get();
    // Without a selector no menu counts as current, so Look keeps asking for the menu's button.
    return selector && selector->currentMenu == menu;
}

}  // namespace game
