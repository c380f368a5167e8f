/*
 * Ends a lost level on the first Show, pays the level's first fail reward as gold through the
 * reward row, and loads the home scene on a tap.
 */
#include "game/battle/popups/FailPopup.h"

#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/popups/LevelReward.h"
#include "game/battle/popups/RewardLister.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/scenes/SceneLoader.h"

namespace game {

void FailPopup::Awake() {
    BasePopup::Awake();
    rewardLister = engine::Ref<RewardLister>(gameObject().GetComponentInChildren<RewardLister>(true));
    if (ReturnButton) ReturnButton->onClick.AddListener(this, &FailPopup::OnTapReturn);
}

void FailPopup::Show() {
    if (!settled_) {
        // Latched before the calls below, so a Show that came back in through one of them could
        // not pay twice.
        settled_ = true;
        if (GameManager::instance) GameManager::instance->EndGame(false);
        LevelStatusManager* levels = LevelStatusManager::instance.Get();
        // Without a level manager a default LevelInfo stands in, so the popup still opens.
        const LevelStatusManager::LevelInfo level =
            levels ? levels->GetCurrentLevelInfo() : LevelStatusManager::LevelInfo{};
        const int gold = FirstRewardAmount(level.failRewards, "fail reward");
        if (rewardLister) rewardLister->ShowRewards(ResourceType::Gold, gold);
    }
    BasePopup::Show();
}

void FailPopup::OnTapReturn() {
    SceneLoader::LoadScene(HOME_SCENE_INDEX, false);
}

}  // namespace game
