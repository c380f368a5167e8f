#pragma once
// The popup of a won level. Showing it settles the level once: the level's end with its
// analytics, the level's leaderboard points, the gold reward and the level progress. Its button
// goes home. A popup and scene singleton of the battle scene.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/BasePopup.h"

namespace game {

class RewardLister;

class WinPopup : public BasePopup<WinPopup> {
public:
    static constexpr int HOME_SCENE_INDEX = 1;

    engine::Ref<engine::Button> returnButton;
    engine::Ref<engine::Text> pointText;
    engine::Ref<RewardLister> rewardLister;

    void Awake() override;
    // Pays and records on the first call only; a later call just shows the popup.
    void Show() override;
    void OnTapContinue();

private:
    bool settled_ = false;
};

}  // namespace game
