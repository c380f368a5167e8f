#include "game/battle/turns/FightManager.h"

#include "game/battle/round/SectionManager.h"

namespace game {

void FightManager::Start() {
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &FightManager::OnRoundFinished);
}

void FightManager::OnDestroy() {
    if (roundEvents_) roundEvents_->RoundFinishedEvent.RemoveListener(this, &FightManager::OnRoundFinished);
}

void FightManager::DecreasePlayerCharacterCount() {
    const int left = playerCharacterCount - 1;
    playerCharacterCount = left <= 0 ? 0 : left;
}

void FightManager::DecreaseEnemyCharacterCount() {
    const int left = enemyCharacterCount - 1;
    enemyCharacterCount = left <= 0 ? 0 : left;
}

void FightManager::OnRoundFinished() {
    playerCharacterCount = 0;
    enemyCharacterCount = 0;
    FightCount += 1;
}

}  // namespace game
