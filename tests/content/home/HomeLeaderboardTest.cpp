// The leaderboard of the real home scene: pending points applied on opening, by a locked climb
// or in place, and the board's view of the player's row.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/home/leaderboard/LeaderboardEntryView.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "tests/content/home/HomeSceneFixture.h"
#include "tests/support/Matchers.h"

namespace home_test {
namespace {

// Checks the leaderboard against the save file behind it. Cases that need saved points plant them
// before the home scene opens, then tap the board open and compare the file, the player's row, the
// popup or the menu lock, often at set moments after the tap. Points wait under toAdd and move to
// points when applied: with 60 pending the player passes a row and a timed climb plays first, with
// 30 the move happens at once. This constant is the save that starts such a climb.
constexpr const char* PENDING_60 = R"({"items":[{"left":"toAdd","right":60}]})";

class HomeLeaderboardTest : public HomeSceneFixture {
protected:
    // Looks the instance up on each call instead of keeping it, since some cases open the scene
    // twice. It is dereferenced unchecked, so the home scene must be open.
    game::LeaderboardManager& Board() { return *game::LeaderboardManager::instance; }
    game::MenuSelectorManager& Menu() { return *game::MenuSelectorManager::instance; }
    // Opens the leaderboard menu; returns the game time of the tap's click.
    double OpenBoard() {
        // A settle time of 0 keeps the clock at the click, so the returned value can serve as the
        // zero point of the climb's timings.
        Tap("LeaderboardMenuButton", 0.0f);
        return engine::Time::timeAsDouble();
    }
    void RunUntilSecondsAfter(double start, double seconds) {
        // Runs only what is left until the moment, so stops do not add up: after one at 5.2,
        // asking for 5.3 runs about 0.1 s. The moment must still lie ahead.
        test.RunSeconds(start + seconds - engine::Time::timeAsDouble());
    }
    std::string PlayerRowPoints() { return Board().playerEntryView->pointLabel->text; }
};

TEST_F(HomeLeaderboardTest, AClimbLocksTheMenuShowsTheNewRankAndStoresOnceAtItsEnd) {
    PlantFile("leaderboardState", PENDING_60);
    OpenHome();
    // Pending points do not count towards the rank until the board is opened.
    EXPECT_EQ(Board().GetPlayerRanking(), 31);
    const double start = OpenBoard();
    EXPECT_TRUE(Menu().forceStopSwitch);
    Tap("TroopMenuButton", 0.0f);
    EXPECT_EQ(Menu().currentMenu, game::MenuType::Leaderboard);  // the tap is dropped

    RunUntilSecondsAfter(start, 5.2);
    // The popup has to appear between this stop and the next, 0.1 s later, so retuning the climb
    // means moving both.
    EXPECT_FALSE(IsShown("NewRankingPopup"));
    EXPECT_EQ(Board().GetPlayerRanking(), 30);  // re-sorted at 0.5 s
    RunUntilSecondsAfter(start, 5.3);
    EXPECT_TRUE(IsShown("NewRankingPopup"));
    EXPECT_EQ(TextOf(Object("NewRankingPopup"), "Rank"), "30");
    EXPECT_TRUE(Menu().forceStopSwitch);

    RunUntilSecondsAfter(start, 5.6);
    // The file keeps the points pending until the climb's end, and the stop at 5.7 then finds them
    // stored and the menu unlocked.
    EXPECT_EQ(FileBytes("leaderboardState"), PENDING_60);
    RunUntilSecondsAfter(start, 5.7);
    EXPECT_EQ(FileBytes("leaderboardState"),
              R"({"items":[{"left":"toAdd","right":0},{"left":"points","right":60}]})");
    EXPECT_FALSE(Menu().forceStopSwitch);
    EXPECT_EQ(PlayerRowPoints(), "60");
}

TEST_F(HomeLeaderboardTest, TheClimbWritesBothKeysInOneWrite) {
    PlantFile("leaderboardState", PENDING_60);
    OpenHome();
    const double start = OpenBoard();
    RunUntilSecondsAfter(start, 5.6);
    // Every write fails from here on, so each write attempt leaves one line.
    const std::string folder = test.dataDir();
    testing_support::WriteBytes(folder + "/blocker", "");
    // The data folder now lies below an ordinary file, where no folder can be made, so writes fail
    // and get logged. Storing toAdd and points separately would log two lines in the last 0.1 s
    // instead of one.
    engine::Paths::SetPersistentDataOverride(folder + "/blocker/data");
    test.log().Clear();
    RunUntilSecondsAfter(start, 5.7);
    engine::Paths::SetPersistentDataOverride(folder);
    EXPECT_EQ(test.log().CountContaining("SaveToDisk errored out"), 1);
    // This shows that the values in memory moved although the write failed. The total below would
    // be 60 either way, as it includes pending points.
    EXPECT_FALSE(game::LeaderboardManager::HasPointsToAdd());
    EXPECT_EQ(game::LeaderboardManager::GetPlayerPoint(), 60);
}

TEST_F(HomeLeaderboardTest, PointsThatDoNotPassTheRowAboveAreAddedInPlaceAtOnce) {
    PlantFile("leaderboardState", R"({"items":[{"left":"toAdd","right":30}]})");
    OpenHome();
    OpenBoard();
    // No time has been run since the tap, so the points must be stored by the opening itself.
    EXPECT_EQ(FileBytes("leaderboardState"),
              R"({"items":[{"left":"toAdd","right":0},{"left":"points","right":30}]})");
    EXPECT_FALSE(Menu().forceStopSwitch);
    EXPECT_EQ(PlayerRowPoints(), "30");
    // Six seconds is past the moment when a climb would have shown its popup.
    test.RunSeconds(6.0);
    EXPECT_FALSE(IsShown("NewRankingPopup"));
    EXPECT_EQ(Board().GetPlayerRanking(), 31);
}

TEST_F(HomeLeaderboardTest, LeavingDuringAClimbKeepsThePointsPendingForTheNextVisit) {
    PlantFile("leaderboardState", PENDING_60);
    OpenHome();
    OpenBoard();
    test.RunSeconds(2.0);
    // Leaves 2 s in, after the re-sort at 0.5 s but before the points are stored near the climb's
    // end.
    test.world().LoadSceneImmediately(2);
    test.RunFrames(2);
    EXPECT_EQ(FileBytes("leaderboardState"), PENDING_60);
    EXPECT_EQ(game::LeaderboardManager::GetPlayerPoint(), 60);

    OpenHome();
    const double start = OpenBoard();
    // The second visit plays the climb from its start and ends at 60, so the interrupted one
    // neither lost the points nor counted them twice.
    RunUntilSecondsAfter(start, 5.7);
    EXPECT_EQ(FileBytes("leaderboardState"),
              R"({"items":[{"left":"toAdd","right":0},{"left":"points","right":60}]})");
}

TEST_F(HomeLeaderboardTest, EveryOpeningPutsThePlayersRowOnTheFocusPoint) {
    PlantFile("leaderboardState", R"({"items":[{"left":"points","right":700}]})");
    OpenHome();
    OpenBoard();
    test.RunSeconds(1.0);
    testing_support::ExpectNear(Board().CalculateOffsetToPlayer(), engine::Vector3(0.0f), 1.0f);
    EXPECT_EQ(Board().GetPlayerRanking(), 20);

    test.Drag({540, 900}, {540, 1300});  // the player scrolls away
    test.RunSeconds(1.0);
    // Makes sure the drag really moved the row away; without this, the last check could pass on a
    // board that never scrolled.
    EXPECT_GT(glm::length(Board().CalculateOffsetToPlayer()), 100.0f);
    Tap("PlayMenuButton");
    OpenBoard();
    test.RunSeconds(1.0);
    testing_support::ExpectNear(Board().CalculateOffsetToPlayer(), engine::Vector3(0.0f), 1.0f);
}

engine::Rect ScreenRectOf(const engine::Component& element) {
    // The cast is unchecked, so the element must be a UI one whose transform is a RectTransform.
    return static_cast<const engine::RectTransform&>(element.transform()).GetScreenRect();
}

TEST_F(HomeLeaderboardTest, RanksSitOnTheirNamesLineAndMedalsAroundThem) {
    OpenHome();
    OpenBoard();
    test.RunSeconds(1.0);
    for (int rank : {1, 3, 4, 31}) {
        SCOPED_TRACE(rank);
        // Ranks count from 1 and views from 0, so rank 31 is views[30].
        const game::LeaderboardEntryView& row = *Board().views[size_t(rank - 1)];
        const float line = ScreenRectOf(*row.nameLabel).Center().y;
        EXPECT_NEAR(ScreenRectOf(*row.rankingLabel).Center().y, line, 1.0f);
        if (rank <= game::LeaderboardEntryView::MEDAL_RANKS) {
            // The pictures' disc is centred 14/96 of their height below their middle.
            const engine::Rect medal = ScreenRectOf(*row.medalImage);
            // Screen y grows upwards, so the disc's centre is found by subtracting: a medal 96
            // high with its middle at 500 has its disc at 486.
            EXPECT_NEAR(medal.Center().y - medal.height * 14.0f / 96.0f, line, 2.0f);
        }
    }
}

TEST_F(HomeLeaderboardTest, ThePlayersRankAndNameStayOnTheBoardThroughTheClimbsBounce) {
    PlantFile("leaderboardState", PENDING_60);
    OpenHome();
    const double start = OpenBoard();
    const game::LeaderboardEntryView& row = *Board().playerEntryView;
    // Taken from the board's own constants, so the two moments checked below move along when the
    // climb is retuned.
    const float bounce =
        game::LeaderboardManager::CLIMB_START_SECONDS + game::LeaderboardManager::CLIMB_SORT_SECONDS;
    for (double at : {bounce + 0.02, bounce + 0.3}) {
        RunUntilSecondsAfter(start, at);
        const engine::Rect board = ScreenRectOf(Component<engine::RectTransform>("Scroll"));
        SCOPED_TRACE(row.transform().localScale().x);
        for (const engine::Text* label : {row.rankingLabel.Get(), row.nameLabel.Get()}) {
            const engine::Rect shown = ScreenRectOf(*label);
            // On the left the whole label must stay inside the board; on the right only its centre
            // must, so its box may overhang that edge.
            EXPECT_GE(shown.XMin(), board.XMin()) << label->text;
            EXPECT_LE(shown.Center().x, board.XMax()) << label->text;
        }
    }
    // The row is still enlarged at the later moment, which proves that the labels were measured
    // during the bounce and not after it.
    EXPECT_GT(row.transform().localScale().x, 1.0f);
}

TEST_F(HomeLeaderboardTest, TheProfileCountsPendingPointsButShowsTheBoardsRank) {
    PlantFile("leaderboardState", PENDING_60);
    OpenHome();
    Tap("ProfileButton");
    EXPECT_EQ(TextOf(Object("UserInfoPopup"), "Value"), "60");
    // The rank's text is also called Value, so it is looked up below the Rank child and not from
    // the popup.
    engine::GameObject& rank = *testing_support::FindChildNamed(Object("UserInfoPopup"), "Rank");
    EXPECT_EQ(TextOf(rank, "Value"), "31");
}

TEST_F(HomeLeaderboardTest, PointsNearTheIntLimitAreAppliedWithoutWrapping) {
    PlantFile("leaderboardState",
              R"({"items":[{"left":"toAdd","right":2147483600},{"left":"points","right":2147483000}]})");
    OpenHome();
    const double start = OpenBoard();
    RunUntilSecondsAfter(start, 6.0);
    EXPECT_EQ(FileBytes("leaderboardState"),
              R"({"items":[{"left":"toAdd","right":0},{"left":"points","right":2147483647}]})");
    EXPECT_EQ(PlayerRowPoints(), "2147483647");
}

}  // namespace
}  // namespace home_test
