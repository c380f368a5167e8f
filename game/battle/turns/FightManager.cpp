/*
 * Keeps the two sides' unit counts and turns a count that runs out into one result per round. A
 * decrease that empties a side starts a delayed report tagged with the current round. The report
 * checks that tag before it shows the panel, and the end of a round moves the number on.
 */
#include "game/battle/turns/FightManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/round/SectionManager.h"

namespace game {

void FightManager::Start() {
    // Kept so that OnDestroy removes the listener from the same object it was added to.
    roundEvents_ = SectionManager::instance;
    if (roundEvents_) roundEvents_->RoundFinishedEvent.AddListener(this, &FightManager::OnRoundFinished);
}

void FightManager::OnDestroy() {
    if (roundEvents_) roundEvents_->RoundFinishedEvent.RemoveListener(this, &FightManager::OnRoundFinished);
}

void FightManager::DecreasePlayerCharacterCount() {
    const int left = playerCharacterCount - 1;
    playerCharacterCount = left;
    if (TurnUIManager::instance) TurnUIManager::instance->SetPlayerStats(left);
    if (left > 0) return;
    playerCharacterCount = 0;
    StartCoroutine(ShowRoutine(true, FightCount));
}

void FightManager::DecreaseEnemyCharacterCount() {
    const int left = enemyCharacterCount - 1;
    enemyCharacterCount = left;
    if (TurnUIManager::instance) TurnUIManager::instance->SetOpponentStats(left);
    if (left > 0) return;
    enemyCharacterCount = 0;
    StartCoroutine(ShowRoutine(false, FightCount));
}

engine::Routine FightManager::ShowRoutine(bool isPlayerLoosing, int round) {
    co_await engine::Seconds{REPORT_DELAY};
    // If both sides run out in round 2 within the delay, the first report sets decidedRound_ to 2
    // and the second is dropped here; one tagged 2 that arrives in round 3 fails the first test.
    if (round != FightCount || round == decidedRound_) {
        engine::Log::Info(std::string(DROPPED_REPORT_LINE) + "the report of round " + std::to_string(round) +
                          " is dropped");
        co_return;
    }
    decidedRound_ = round;
    if (SectionManager::instance) SectionManager::instance->ShowPanel(isPlayerLoosing);
}

void FightManager::OnRoundFinished() {
    playerCharacterCount = 0;
    enemyCharacterCount = 0;
    FightCount += 1;
}

}  // namespace game
