/*
 * Settles a won level on the first Show: it ends the game, credits points, pays gold and records
 * the level as completed, in that order, before the popup opens. Later calls skip straight to
 * opening it.
 */
#include "game/battle/popups/WinPopup.h"

#include <string>

#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/popups/LevelReward.h"
#include "game/battle/popups/RewardLister.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/home/leaderboard/LeaderboardManager.h"

namespace game {

void WinPopup::Awake() {
    BasePopup::Awake();
    rewardLister = engine::Ref<RewardLister>(gameObject().GetComponentInChildren<RewardLister>(true));
    if (returnButton) returnButton->onClick.AddListener(this, &WinPopup::OnTapContinue);
}

void WinPopup::Show() {
    if (!settled_) {
        // Set before any payment, so a nested Show cannot settle the level a second time.
        settled_ = true;
        if (GameManager::instance) GameManager::instance->EndGame(true);
        LevelStatusManager* levels = LevelStatusManager::instance.Get();
        // Read before LevelCompleted below records the progress, so the points and gold belong to
        // the level just won.
        const LevelStatusManager::LevelInfo level =
            levels ? levels->GetCurrentLevelInfo() : LevelStatusManager::LevelInfo{};
        LeaderboardManager::AddPoints(level.playerPoint);
        if (pointText) pointText->text = std::to_string(level.playerPoint);
        const int gold = FirstRewardAmount(level.winRewards, "win reward");
        if (rewardLister) rewardLister->ShowRewards(ResourceType::Gold, gold);
        if (levels) levels->LevelCompleted();
    }
    BasePopup::Show();
}

void WinPopup::OnTapContinue() {
    SceneLoader::LoadScene(HOME_SCENE_INDEX, false);
}

}  // namespace game
