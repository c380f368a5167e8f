#pragma once
// The scripted player's side of one home-scene visit: it follows the tutorial's hand while the
// tutorial points at a button, opens the leaderboard once so that pending points go onto the
// board, waits through the climb and closes the new-rank popup, then opens the Play menu and
// taps Play. It never taps what spends gold (upgrades, unlocks). It reads the scene and changes
// nothing. Made when the home scene opens and dropped when it goes.

#include <optional>

#include "game/autoplay/PlayerMove.h"
#include "game/autoplay/Sight.h"
#include "game/home/menu/MenuType.h"

namespace game {

class MenuButtonController;

class HomePlayer {
public:
    // A tutorial hand shown at least this much points at something.
    static constexpr float SHOWN_HAND_ALPHA = 0.5f;

    std::optional<PlayerMove> Look(Sight& sight);

private:
    std::optional<PlayerMove> FollowTutorial(Sight& sight);
    std::optional<PlayerMove> CloseNewRank(Sight& sight);
    std::optional<PlayerMove> WaitForClimb();
    std::optional<PlayerMove> OpenMenu(Sight& sight, MenuType menu, const char* line);
    std::optional<PlayerMove> TapPlay(Sight& sight);

    static MenuButtonController* MenuButton(MenuType menu);
    static bool MenuIs(MenuType menu);

    bool boardSeen_ = false;
    bool climbTold_ = false;
};

}  // namespace game
