#pragma once
// The popup of a lost level. Showing it settles the level once: the level's end with its
// analytics and the consolation gold; no points, no progress. Its button goes home. A popup and
// scene singleton of the battle scene.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/BasePopup.h"

namespace game {

class RewardLister;

class FailPopup : public BasePopup<FailPopup> {
public:
    static constexpr int HOME_SCENE_INDEX = 1;

    engine::Ref<engine::Button> ReturnButton;
    engine::Ref<RewardLister> rewardLister;

    void Awake() override;
    // Pays on the first call only; a later call just shows the popup.
    void Show() override;
    void OnTapReturn();

private:
    bool settled_ = false;
};

}  // namespace game
