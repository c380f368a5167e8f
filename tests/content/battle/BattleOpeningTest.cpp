// The battle's opening through a player's taps: the side choice and the VS panel up to round 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/ChoosingSideUIManager.h"
#include "game/battle/sides/OpponentSellection.h"
#include "game/battle/sides/VSPanelController.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Matchers.h"

namespace battle_test {
namespace {

using game::CharType;
using game::ChoosingSideManager;
using testing_support::ExpectNear;

// Drives the battle scene from the side choice to the first deal of round 1, checking timing as
// well as state. A test taps a side, steps the game with RunSeconds or RunUntil, then reads the
// scene's singletons. Fades are judged by the alpha they are heading for, so those checks hold
// before a fade has ended. Times count from the moment ChooseSide returns, with two frames of
// tolerance.
constexpr double FRAME = 1.0 / 60.0;

class BattleOpeningTest : public BattleFlowTest {
protected:
    // Looked up on each call because a test may run SetUp again, after which a kept reference
    // would belong to the earlier scene.
    static game::VSPanelController& Vs() { return *game::VSPanelController::instance; }
    static game::OpponentSellection& Opponents() { return *game::OpponentSellection::instance; }
    static float TargetAlpha(const game::CanvasVisibilityController& fade) { return fade.alpha.targetValue; }
};

TEST_F(BattleOpeningTest, TappingASideStoresItWithTheOtherSidesIconAndBringsInTheVsPanel) {
    struct Case {
        CharType side;
        const char* opposingIcon;
    };
    for (const Case& c : {Case{CharType::Cops, "head_pro_rookie"}, Case{CharType::Pros, "head_cop_rookie"}}) {
        SCOPED_TRACE(int(c.side));
        SetUp();  // a fresh scene and run for each side
        // Shows that the side picked in the previous pass does not carry over into the new run.
        EXPECT_EQ(ChoosingSideManager::GetCurrentCharType(), CharType::None);
        std::vector<CharType> raised;
        // The listener holds raised by reference and raised lives for one pass, so it is attached
        // anew to each fresh scene.
        game::ChoosingSideUIManager::instance->CharSellectedEvent.AddListener(
            [&](CharType side) { raised.push_back(side); });

        ChooseSide(c.side);
        // Comparing the whole list proves the event came exactly once, not just that the right
        // side was in it.
        EXPECT_EQ(raised, std::vector<CharType>{c.side});
        EXPECT_EQ(ChoosingSideManager::GetCurrentCharType(), c.side);
        EXPECT_EQ(ChoosingSideManager::GetSelectedCharSprite(), c.opposingIcon);
        EXPECT_EQ(TargetAlpha(*game::ChoosingSideUIManager::instance->canvasVisibility), 0.0f);
        EXPECT_EQ(TargetAlpha(*Vs().canvasVisibility), 1.0f);

        // Just past the 1.5 s at which the roll starts, so the panel's names and icons have been
        // filled in.
        test.RunSeconds(1.6);
        EXPECT_EQ(game::VSPanelController::instance->opponentIcon->sprite().name(), c.opposingIcon);
        EXPECT_EQ(Vs().playerNameText->text, "Player");
        EXPECT_EQ(game::TurnUIManager::instance->opponentNameText->text, Opponents().opponentName);
    }
}

TEST_F(BattleOpeningTest, TheVsPanelsStartOneScreenHeightAwayAndComeHome) {
    const float height = float(test.platform().ScreenSize().y);
    // The player's panel starts one height lower in y and the opponent's one height higher. With a
    // height of 1000 and targets at y 200, they would start at -800 and 1200.
    ExpectNear(Vs().playerPanelRect->anchoredPosition(), Vs().playerTargetPos - engine::Vector2(0, height));
    ExpectNear(Vs().opponentPanelRect->anchoredPosition(),
               Vs().opponentTargetPos + engine::Vector2(0, height));
    EXPECT_FALSE(Vs().vsRect->gameObject().activeSelf());
    ChooseSide(CharType::Cops);
    test.RunSeconds(0.35);
    ExpectNear(Vs().playerPanelRect->anchoredPosition(), Vs().playerTargetPos, 15.0f);  // the shake runs
    EXPECT_TRUE(Vs().vsRect->gameObject().activeSelf());
    EXPECT_FALSE(Vs().opponentEntryRect->gameObject().activeSelf());
    test.RunSeconds(1.0);
    EXPECT_TRUE(Vs().opponentEntryRect->gameObject().activeSelf());
    ExpectNear(Vs().playerPanelRect->anchoredPosition(), Vs().playerTargetPos);
}

TEST_F(BattleOpeningTest, TheRollShowsEachRowForAFifthOfASecondSettlesOnTheDrawnOpponentAndOpensRoundOne) {
    const std::vector<game::LeaderboardDataSO::Entry> rows = Opponents().currentOpponentList;
    // Fatal on a mismatch, because the test indexes up to row 7 and its waits are worked out for
    // 20 rows.
    ASSERT_EQ(rows.size(), 20u);
    const auto drawn = std::find_if(rows.begin(), rows.end(),
                                    [&](const auto& row) { return row.name == Opponents().opponentName; });
    EXPECT_NE(drawn, rows.end());
    // The opponent's points are held apart from the row's points, so only their range of 1 to 99
    // is checked here.
    EXPECT_GE(Opponents().opponentPoint, 1);
    EXPECT_LE(Opponents().opponentPoint, 99);

    ChooseSide(CharType::Cops);
    const double tap = Now();
    const game::VSPanelController& vs = Vs();
    ASSERT_TRUE(test.RunUntil([&] { return vs.opponentNameText->text == rows[0].name; }));
    EXPECT_NEAR(Now() - tap, 1.5, 2 * FRAME);
    EXPECT_EQ(vs.opponentPointText->text, std::to_string(rows[0].points));  // the row's own points
    // Row i shows from 0.2 x i to 0.2 x (i + 1) seconds after row 0. This wait of 1.5 s lands in
    // the middle of row 7, which runs from 1.4 to 1.6 s.
    test.RunSeconds(0.2 * 7 + 0.1);
    EXPECT_EQ(vs.opponentNameText->text, rows[7].name);
    EXPECT_EQ(vs.opponentPointText->text, std::to_string(rows[7].points));

    // Adds up to 4.2 s since row 0 appeared, while the 20 rows take 4.0 s, so the roll has
    // settled.
    test.RunSeconds(0.2 * 12 + 0.3);  // past the last row
    EXPECT_EQ(vs.opponentNameText->text, Opponents().opponentName);
    EXPECT_EQ(vs.opponentPointText->text, std::to_string(Opponents().opponentPoint));
    EXPECT_EQ(TargetAlpha(*vs.canvasVisibility), 1.0f);
    EXPECT_FALSE(Selection().isActive);

    ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }));
    // The roll ends 1.5 + 20 x 0.2 = 5.5 s after the tap, which leaves 5.2 s before the selection
    // opens.
    EXPECT_NEAR(Now() - tap, 10.7, 2 * FRAME);
    EXPECT_EQ(TargetAlpha(*vs.canvasVisibility), 0.0f);
    EXPECT_EQ(TargetAlpha(*game::EnemySelectionPopupUp::instance->canvasVisibility), 1.0f);
    EXPECT_EQ(Selection().slots.size(), 3u);
    EXPECT_EQ(Selection().characters.size(), 3u);  // the saved deck's cop kinds
}

TEST_F(BattleOpeningTest, WithNoOpponentRowsTheRollIsSkippedAndRoundOneStillOpens) {
    // Emptied before the tap, so there is nothing to show when the roll falls due 1.5 s later.
    Opponents().currentOpponentList.clear();
    ChooseSide(CharType::Pros);
    const double tap = Now();
    ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }));
    // The usual 1.5 s before the roll still passes; with no rows only 0.25 s follows it.
    EXPECT_NEAR(Now() - tap, 1.5 + 0.25, 2 * FRAME);
    EXPECT_EQ(test.log().CountContaining("no opponent rows to roll"), 1);
    EXPECT_EQ(TargetAlpha(*Vs().canvasVisibility), 0.0f);
}

}  // namespace
}  // namespace battle_test
