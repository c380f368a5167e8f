// The win and fail popups on the battle scene: what showing each settles, in which order, what it
// writes, and where its button goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/popups/ExpDisplayer.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/RewardLister.h"
#include "game/battle/popups/WinPopup.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/ui/IBasePopup.h"
#include "tests/content/battle/BattleFlowTest.h"
#include "tests/support/Files.h"

namespace battle_test {
namespace {

using testing_support::ReadBytes;

// Opens the battle as a returning player and waits for the level to be active, so a test can show
// a popup straight away without playing a round. Some tests call SetUp again to open another
// battle in the same world; gold, level progress, the log and the analytics lines carry over from
// the first, so those tests compare with values read after the call or count over the whole test.
class BattleLevelEndTest : public BattleFlowTest {
protected:
    void SetUp() override {
        engine::Prefs::SetInt("_tutorialIndex", 5);  // a returning player: no tutorial events
        BattleFlowTest::SetUp();
        test.RunFrames(3);  // the level starts two frames after the scene's first
        ASSERT_TRUE(game::GameManager::instance->isLevelActive);
    }

    // The gold held in memory, which a payment changes at once; the store on disk follows a little
    // later.
    static int Gold() {
        return game::ResourceManager::instance->GetResource(game::ResourceType::Gold)->GetResource();
    }
    static game::LevelStatusManager& Levels() { return *game::LevelStatusManager::instance; }
    std::string File(const std::string& store) const {
        return ReadBytes(test.dataDir() + "/" + store + ".kalto");
    }
    // Gives the text as displayed, or an empty string when the popup has no reward display, so a
    // missing display fails the comparison instead of crashing.
    static std::string ShownReward(engine::Component& popup) {
        auto* display = popup.gameObject().GetComponentInChildren<game::ExpDisplayer>();
        return display ? display->amount->text : "";
    }
    void TapReturnOf(engine::Component& popup) {
        test.RunSeconds(1.0);  // faded in, so it takes the tap
        TapOn(*testing_support::FindChildNamed(popup.gameObject(), "ReturnButton"));
        test.RunFrames(1);
    }
    int ActiveScene() { return test.world().activeScene().buildIndex(); }
};

TEST_F(BattleLevelEndTest, TheWinPopupEndsTheLevelThenAddsThePointsPaysTheGoldAndAdvancesTheLevel) {
    struct Seen {
        int points, gold, levelIndex;
    };
    // Snapshots taken inside the level-ended event show what was already settled at that moment.
    // Values read after Show returns could not tell whether the payment came before or after the
    // end.
    std::vector<Seen> atLevelEnd;
    game::GameManager::instance->LevelEndedEvent.AddListener([&](bool) {
        atLevelEnd.push_back(
            {game::LeaderboardManager::GetPlayerPoint(), Gold(), Levels().GetCurrentLevelIndex()});
    });

    game::WinPopup& popup = *game::WinPopup::instance;
    popup.Show();
    ASSERT_EQ(atLevelEnd.size(), 1u);
    // Still 0 points, 100 gold and index 0 while the event runs; once Show is back they are 25,
    // 150 and 1. So listeners see the state the level was played with, and moving the payment
    // ahead of the end would break this.
    EXPECT_EQ(atLevelEnd[0].points, 0);
    EXPECT_EQ(atLevelEnd[0].gold, 100);
    EXPECT_EQ(atLevelEnd[0].levelIndex, 0);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.pointText->text, "25");
    EXPECT_EQ(ShownReward(popup), "50");
    EXPECT_EQ(Gold(), 150);

    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_started");
    EXPECT_EQ(lines[1]["event"], "level_finished");
    EXPECT_EQ(lines[1]["completed"], true);
    EXPECT_EQ(lines[1]["dimensions"],
              (engine::Json::array({"level_1", nullptr, nullptr})));  // the level played
    EXPECT_EQ(File("level"),
              R"({"items":[{"left":"CompletedLevelIndex","right":1},{"left":"Level_Index","right":1}]})");
    EXPECT_EQ(File("leaderboardState"), R"({"items":[{"left":"toAdd","right":25}]})");
    // The level and leaderboard stores are written inside Show, but this one still has the old 100
    // although 150 is held in memory. Code that reads the file right after a payment gets the
    // earlier amount.
    EXPECT_EQ(File("Resources"), R"({"items":[{"left":"Gold","right":100}]})");
    test.RunSeconds(0.2);  // the gold counter's next write
    EXPECT_EQ(File("Resources"), R"({"items":[{"left":"Gold","right":150}]})");
}

TEST_F(BattleLevelEndTest, TheFailPopupEndsTheLevelAndPaysItsGoldWithoutPointsOrProgress) {
    // Read before Show, so the check below asks only that a loss leaves the bytes alone, whatever
    // they are.
    const std::string levelBefore = File("level");
    game::FailPopup& popup = *game::FailPopup::instance;
    popup.Show();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(ShownReward(popup), "10");
    // 100 at the start plus the level's fail reward of 10.
    EXPECT_EQ(Gold(), 110);
    EXPECT_EQ(game::LeaderboardManager::GetPlayerPoint(), 0);
    EXPECT_EQ(Levels().GetCurrentLevelIndex(), 0);
    EXPECT_EQ(Levels().GetCurrentLevel(), 0);
    EXPECT_EQ(File("level"), levelBefore);

    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["completed"], false);
    EXPECT_EQ(lines[1]["dimensions"][0], "level_1");
    test.RunSeconds(0.2);
    EXPECT_EQ(File("Resources"), R"({"items":[{"left":"Gold","right":110}]})");
}

TEST_F(BattleLevelEndTest, ShowingAPopupAgainPaysAndRecordsNothingMore) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "fail");
        // Opens a new battle for each pass, since a popup that has been shown has already settled
        // its level. The second pass starts from what the first one won.
        SetUp();
        // Taken before Show, because a win moves the current level on and the info read afterwards
        // could be the next level's.
        const game::LevelStatusManager::LevelInfo level = Levels().GetCurrentLevelInfo();
        const int gold = Gold(), points = game::LeaderboardManager::GetPlayerPoint();
        const int won = Levels().GetCurrentLevel(), index = Levels().GetCurrentLevelIndex();
        // Both arms are cast to the shared interface because the conditional operator needs one
        // common type, and the two popup classes are unrelated to each other in that respect.
        game::IBasePopup& popup = win ? static_cast<game::IBasePopup&>(*game::WinPopup::instance)
                                      : static_cast<game::IBasePopup&>(*game::FailPopup::instance);
        popup.Show();
        // The second call must change nothing: from 100 gold a win reward of 50 gives 150, not
        // 200.
        popup.Show();
        EXPECT_TRUE(popup.IsShown());
        EXPECT_EQ(Gold(), gold + (win ? level.winRewards[0].amount : level.failRewards[0].amount));
        EXPECT_EQ(game::LeaderboardManager::GetPlayerPoint(), points + (win ? level.playerPoint : 0));
        EXPECT_EQ(Levels().GetCurrentLevel(), won + (win ? 1 : 0));
        EXPECT_EQ(Levels().GetCurrentLevelIndex(), index + (win ? 1 : 0));
    }
    EXPECT_EQ(test.log().CountContaining("Can't end game"), 0);
    int ends = 0;
    for (const engine::Json& line : testing_support::AnalyticsLines())
        ends += line["event"] == "level_finished";
    EXPECT_EQ(ends, 2);  // one end for each battle
}

TEST_F(BattleLevelEndTest, ALevelWithoutRewardsPaysNothingWithOneErrorLine) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "fail");
        SetUp();
        // Taken by reference so the rewards are cleared in the manager's own list. It has to
        // follow SetUp, which loads the battle these levels are read from, and come before Show,
        // which pays from them.
        for (auto& level : Levels().levelInfos) {
            level.winRewards.clear();
            level.failRewards.clear();
        }
        const int gold = Gold(), won = Levels().GetCurrentLevel();
        // Drops earlier lines, so the count of 1 below covers this pass's Show alone.
        test.log().Clear();
        // Held as a component because ShownReward needs its game object; the dynamic_cast below
        // crosses over to the popup interface for Show.
        engine::Component& popup = win ? static_cast<engine::Component&>(*game::WinPopup::instance)
                                       : static_cast<engine::Component&>(*game::FailPopup::instance);
        dynamic_cast<game::IBasePopup&>(popup).Show();
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(ShownReward(popup), "0");
        EXPECT_EQ(test.log().CountContaining(win ? "The level has no win reward; 0 gold is paid"
                                                 : "The level has no fail reward; 0 gold is paid"),
                  1);
        EXPECT_EQ(Levels().GetCurrentLevel(), won + (win ? 1 : 0));  // a win still counts
    }
}

TEST_F(BattleLevelEndTest, BothPopupsButtonsLoadTheHomeScene) {
    game::WinPopup::instance->Show();
    TapReturnOf(*game::WinPopup::instance);
    EXPECT_EQ(ActiveScene(), 1);

    // The first tap has left the battle for the home scene, so the battle is loaded again to have
    // a fail popup to show.
    SetUp();
    game::FailPopup::instance->Show();
    TapReturnOf(*game::FailPopup::instance);
    EXPECT_EQ(ActiveScene(), 1);
}

}  // namespace
}  // namespace battle_test
