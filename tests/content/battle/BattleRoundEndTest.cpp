// The round decision on the battle scene: a round's end with its result panel and the next
// round's start, and the deciding round, which settles the level once and stops the fight.

#include <gtest/gtest.h>

#include <vector>

#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/round/SectionAnimation.h"
#include "game/battle/round/SectionManager.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/OpponentSellection.h"
#include "game/battle/turns/FightManager.h"
#include "game/battle/turns/GameTurnManager.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Matchers.h"

namespace battle_test {
namespace {

using game::CharType;

// Reports a round's loser straight to the section manager through ShowPanel, after setting the
// health indices by hand, and follows what comes of it. An ordinary round raises the finished
// event, shows the result panel, raises the start event and opens the next selection. When the
// loser's index is 2 the level ends instead, with a popup, one payment and no round events. The
// fixture records both events with their times, so the tests can check order and delay.
constexpr double FRAME = 1.0 / 60.0;

class BattleRoundEndTest : public BattleFlowTest {
protected:
    // The base builds the scene, so it must run before the singletons are used, and the side is
    // stored before the kinds are loaded for it. The events list is not emptied here: a test that
    // calls SetUp again keeps what was recorded earlier.
    void SetUp() override {
        BattleFlowTest::SetUp();
        HideOpeningScreens();
        test.RunFrames(3);  // the level has started
        game::ChoosingSideManager::SetSide(CharType::Cops, "head_pro_rookie");
        Selection().SetCharacterData();  // as round 1's opening did
        Round().RoundFinishedEvent.AddListener([this] { events.push_back({"finished", Now()}); });
        Round().RoundStartEvent.AddListener([this] { events.push_back({"start", Now()}); });
    }

    struct Seen {
        std::string event;
        double at;
    };

    static game::SectionManager& Round() { return *game::SectionManager::instance; }
    static game::TurnUIManager& Display() { return *game::TurnUIManager::instance; }
    static float PanelAlpha() { return Round().canvasVisibility->alpha.targetValue; }
    static int Gold() {
        return game::ResourceManager::instance->GetResource(game::ResourceType::Gold)->GetResource();
    }
    // Counts all images under the animation, the panel's own included, so flying stones show up
    // only as a rise over a count taken beforehand.
    size_t Stones() const {
        return Round().sectionAnimation->gameObject().GetComponentsInChildren<engine::Image>().size();
    }

    std::vector<Seen> events;
};

TEST_F(BattleRoundEndTest, ALostFirstRoundShowsTheResultThenBringsTheLineupsBackAndOpensTheNextRound) {
    // An index of 1 keeps this an ordinary round; the deciding-round test uses 2.
    Display().playerHealthIndex = 1;  // the HUD emptied the player's first heart
    const size_t panelImages = Stones();
    const double shown = Now();
    Round().ShowPanel(true);

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, "finished");  // at once
    EXPECT_EQ(PanelAlpha(), 1.0f);
    EXPECT_EQ(Round().playerNameText->text, "Player");
    EXPECT_EQ(Round().opponentNameText->text, game::OpponentSellection::instance->opponentName);
    EXPECT_EQ(Round().opponentIcon->sprite().name(), "head_pro_rookie");
    // The fight count has already moved on when ShowPanel returns, long before the next round's
    // start event.
    EXPECT_EQ(game::FightManager::instance->FightCount, 2);
    // The panels slide home in 0.2 s; the extra frame lets the last step land.
    test.RunSeconds(0.2 + FRAME);
    testing_support::ExpectNear(Round().playerPanelRect->anchoredPosition(), Round().playerTargetPos);
    testing_support::ExpectNear(Round().opponentPanelRect->anchoredPosition(), Round().opponentTargetPos);

    // The stones fly from 0.7 s, at the player's first heart.
    ASSERT_TRUE(test.RunUntil([&] { return Stones() > panelImages; }));
    EXPECT_NEAR(Now() - shown, 0.7, 2 * FRAME);
    EXPECT_EQ(Round().sectionAnimation->playerUI.currentHealthIndex, 1);
    // Only the loser's heart is aimed at; the opponent's index stays where it was.
    EXPECT_EQ(Round().sectionAnimation->opponentUI.currentHealthIndex, 0);

    ASSERT_TRUE(test.RunUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1].event, "start");
    // That is 1.5 s after the stones take off.
    EXPECT_NEAR(events[1].at - shown, 2.2, 2 * FRAME);
    EXPECT_FALSE(Selection().isActive);

    ASSERT_TRUE(test.RunUntil([] { return Selection().isActive; }));
    // The selection opens 3.2 s after the start event, so the two must not be taken for the same
    // moment.
    EXPECT_NEAR(Now() - shown, 5.4, 2 * FRAME);
    EXPECT_EQ(PanelAlpha(), 0.0f);
    EXPECT_EQ(Selection().slots.size(), 3u);
    EXPECT_EQ(game::EnemySelectionPopupUp::instance->canvasVisibility->alpha.targetValue, 1.0f);
    // The opponent's first dot shows that its side has begun the new round too.
    ASSERT_TRUE(test.RunUntil([] { return game::EnemySelectionPopupUp::instance->dotIndex == 1; }, 600));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(Round().isLevelOver);
}

TEST_F(BattleRoundEndTest, TheDecidingRoundShowsOnlyItsPopupSettlesTheLevelOnceAndStopsTheFight) {
    struct Case {
        const char* name;
        bool playerLost;
    };
    for (const Case& c : {Case{"lost", true}, Case{"won", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        (c.playerLost ? Display().playerHealthIndex : Display().opponentHealthIndex) = 2;
        // The lost case thus ends with the player at 2 and the opponent one up, while the won case
        // has only the opponent at 2. A single lost heart on the winner's side must not change the
        // verdict.
        Display().opponentHealthIndex += c.playerLost ? 1 : 0;  // a round won on the way
        game::GameTurnManager& turns = *game::GameTurnManager::instance;
        // Starting from a running turn makes the later None proof that ShowPanel stopped the
        // fight.
        turns.currentTurn = game::GameTurnManager::TurnType::Enemy;
        // Read after SetUp, so that gold from the previous pass is not counted as this pass's pay.
        const int gold = Gold();

        Round().ShowPanel(c.playerLost);
        EXPECT_TRUE(events.empty());  // no round reset behind the popup
        EXPECT_EQ(PanelAlpha(), 0.0f);
        EXPECT_TRUE(Round().isLevelOver);
        EXPECT_EQ(game::FailPopup::instance->IsShown(), c.playerLost);
        EXPECT_EQ(game::WinPopup::instance->IsShown(), !c.playerLost);
        EXPECT_EQ(turns.currentTurn, game::GameTurnManager::TurnType::None);
        turns.ChangedTurn();  // a pass that was still due
        EXPECT_EQ(turns.currentTurn, game::GameTurnManager::TurnType::None);
        // The amount itself is left open; it is kept so that the late reports can be shown to add
        // nothing to it.
        const int paid = Gold() - gold;
        EXPECT_GT(paid, 0);

        Round().ShowPanel(true);  // a later wipe-out report
        Round().ShowPanel(false);
        // Longer than the 5.4 s an ordinary round needs to reopen the selection, so a delayed next
        // round would be noticed.
        test.RunSeconds(6.0);
        EXPECT_EQ(Gold(), gold + paid);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(Selection().isActive);
        // One line for each of the two late reports, whichever side they name.
        EXPECT_EQ(test.log().CountContaining(game::SectionManager::LATE_REPORT_LINE), 2);
        EXPECT_EQ(test.log().CountContaining("Can't end game"), 0);
        // Lets the next pass count its own lines alone.
        test.log().Clear();
    }
}

}  // namespace
}  // namespace battle_test
