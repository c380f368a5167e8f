/*
 * Drives a live battle scene through simulated time to check how turns are counted and how the end
 * of a round is reported. The fixture listens to both managers and keeps what it hears in two
 * members, which the tests compare with the expected sequence. One test steps turns past the
 * limit; the other two change the fighter counts and wait for the delayed report. The managers are
 * singletons built by the base set-up, so listeners can be added only after it has run.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/battle/BattleUnitScene.h"
#include "tests/support/ScriptedRandom.h"

namespace game {
namespace {

using battle_test::BattleUnitScene;
using TurnType = GameTurnManager::TurnType;

class TurnFlowTest : public BattleUnitScene {
protected:
    void SetUp() override {
        BattleUnitScene::SetUp();
        Turns().TurnChangedEvent.AddListener(
            [this](TurnType type, int count) { heard.emplace_back(type, count); });
        SectionManager::instance->RoundFinishedEvent.AddListener([this] { ++decided; });
    }
    static GameTurnManager& Turns() { return *GameTurnManager::instance; }
    void StartRound() {
        // The object lives until the function returns, so it spans both ready calls and the wait
        // for the banner.
        testing_support::ScriptedRandom side({0.9});  // the player first
        Turns().PlayerReadyToFight();
        Turns().EnemyReadyToFight();
        // Runs just past the banner, so the first turn has been announced on return and the last
        // pair heard is Player with count 1.
        test.RunSeconds(GameTurnManager::ROUND_BANNER_SECONDS + 0.05);
    }

    std::vector<std::pair<TurnType, int>> heard;
    int decided = 0;
};

TEST_F(TurnFlowTest, HandlersHearEveryCountUpToOnePastTheLimitAndTheLimitHoldsFromItsTurnOn) {
    Turns().maxTurnCount = 3;
    StartRound();
    // Sampled once before the loop, so the six values line up with the six pairs heard after five
    // changes.
    std::vector<bool> reached{Turns().IsReachedMaximumTurn()};
    for (int i = 0; i < 5; ++i) {
        Turns().ChangedTurn();
        reached.push_back(Turns().IsReachedMaximumTurn());
    }
    // With a limit of 3 the count stops at 4, one past it, while the sides go on alternating. The
    // limit is reported from the third pair on, where the count is 3.
    const std::vector<std::pair<TurnType, int>> expected{{TurnType::Player, 1}, {TurnType::Enemy, 2},
                                                         {TurnType::Player, 3}, {TurnType::Enemy, 4},
                                                         {TurnType::Player, 4}, {TurnType::Enemy, 4}};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(reached, (std::vector<bool>{false, false, true, true, true, true}));

    // The end of a round resets the turn to None with count 0, so the next round starts at 1 and
    // not at the 4 left over.
    SectionManager::instance->RoundFinishedEvent.Raise();
    EXPECT_EQ(heard.back(), std::make_pair(TurnType::None, 0));
    StartRound();
    EXPECT_EQ(heard.back(), std::make_pair(TurnType::Player, 1));
}

TEST_F(TurnFlowTest, TwoDeathsInOneVolleyReportTheRoundOnceHalfASecondAfterTheLast) {
    FightManager& fight = Fight();
    fight.IncreaseEnemyCharacterCount();
    fight.IncreaseEnemyCharacterCount();
    fight.DecreaseEnemyCharacterCount();
    fight.DecreaseEnemyCharacterCount();
    fight.DecreaseEnemyCharacterCount();  // one more at 0: it stays 0
    EXPECT_EQ(fight.enemyCharacterCount, 0);
    // Stops 0.05 s short of the delay and then runs to 0.05 s past it, so a report that comes
    // early or late fails one of the two checks.
    test.RunSeconds(FightManager::REPORT_DELAY - 0.05);
    EXPECT_EQ(decided, 0);
    test.RunSeconds(0.1);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(fight.FightCount, 2);
    // Waits for a second report to show itself. The line found in the log tells that it was
    // dropped, not that it never started.
    test.RunSeconds(1.0);
    EXPECT_EQ(decided, 1);
    EXPECT_GE(test.log().CountContaining(FightManager::DROPPED_REPORT_LINE), 1);
}

// Each report belongs to the round its wait started in: a late one does not pass as the next
// round's first.
TEST_F(TurnFlowTest, AReportOfARoundAlreadyDecidedIsDroppedAndTheNextRoundDecidesAfresh) {
    FightManager& fight = Fight();
    fight.IncreaseEnemyCharacterCount();
    fight.IncreasePlayerCharacterCount();
    fight.DecreaseEnemyCharacterCount();
    // The first wait runs from 0 to 0.5 s and the second from 0.2 to 0.7 s. The checks fall at
    // 0.55 s, after the first, and at 1.05 s, after both.
    test.RunSeconds(0.2);
    fight.DecreasePlayerCharacterCount();  // its wait ends after the round is over
    test.RunSeconds(0.35);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(fight.FightCount, 2);
    test.RunSeconds(0.5);
    EXPECT_EQ(decided, 1);

    fight.IncreasePlayerCharacterCount();
    fight.DecreasePlayerCharacterCount();
    test.RunSeconds(FightManager::REPORT_DELAY + 0.05);
    EXPECT_EQ(decided, 2);
    EXPECT_EQ(fight.FightCount, 3);
}

}  // namespace
}  // namespace game
