// The leaderboard's statics and the player's name, used by the battle with no home object
// about, and the leaderboard table.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/home/leaderboard/LeaderboardDataSO.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/leaderboard/NameList.h"
#include "game/home/profile/NameChangePopup.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Entry = LeaderboardDataSO::Entry;

// The leaderboard and the name list keep static state that outlives a test, so the fixture resets
// it on both sides. The world is a member: it exists before the constructor body runs and is still
// there during the destructor body.
class LeaderboardDataTest : public ::testing::Test {
protected:
    LeaderboardDataTest() { LeaderboardManager::ResetForTests(); }
    ~LeaderboardDataTest() override {
        LeaderboardManager::ResetForTests();
        NameList::names.clear();
    }
    std::string StateBytes() {
        return testing_support::ReadBytes(test.dataDir() + "/leaderboardState.kalto");
    }

    // Builds distinct rows with known values, for example Row3 with 30 points.
    static LeaderboardDataSO Table(int rows) {
        LeaderboardDataSO table;
        for (int i = 0; i < rows; ++i) table.entries.push_back({"Row" + std::to_string(i), i * 10});
        return table;
    }
    // Drops the order so shuffled tables can be compared. Repeated names collapse, so a set as
    // large as the list also proves that all names differ.
    static std::set<std::string> Names(const std::vector<Entry>& entries) {
        std::set<std::string> names;
        for (const Entry& entry : entries) names.insert(entry.name);
        return names;
    }

    testing_support::TestWorld test;
};

// Won points are added up under their own key, 25 + 30 = 55, apart from the points already on the
// board. The player's total is the sum of both, 100 + 55 = 155.
TEST_F(LeaderboardDataTest, WonPointsWaitAsPendingAndCountAtOnce) {
    EXPECT_FALSE(LeaderboardManager::HasPointsToAdd());
    EXPECT_EQ(LeaderboardManager::GetPlayerPoint(), 0);
    EXPECT_EQ(StateBytes(), R"({"items":[]})");

    LeaderboardManager::AddPoints(25);
    LeaderboardManager::AddPoints(30);
    EXPECT_EQ(StateBytes(), R"({"items":[{"left":"toAdd","right":55}]})");
    EXPECT_TRUE(LeaderboardManager::HasPointsToAdd());

    LeaderboardManager::leaderboardState.Set(LeaderboardManager::POINTS_KEY, 100);
    EXPECT_EQ(LeaderboardManager::GetPlayerPoint(), 155);
}

// Both additions are capped at 2147483647: the total of the two stored numbers, and the pending
// points, where 2147483600 + 60 would be 13 too many. A wrapped sum would turn the score negative.
TEST_F(LeaderboardDataTest, PointsNearTheIntLimitStopThereInsteadOfWrapping) {
    testing_support::WriteBytes(test.dataDir() + "/leaderboardState.kalto",
                                R"({"items":[{"left":"toAdd","right":2147483600},)"
                                R"({"left":"points","right":2147483647}]})");
    EXPECT_EQ(LeaderboardManager::GetPlayerPoint(), 2147483647);
    LeaderboardManager::AddPoints(60);
    EXPECT_EQ(LeaderboardManager::leaderboardState.Get(LeaderboardManager::TO_ADD_KEY, 0), 2147483647);
    EXPECT_EQ(LeaderboardManager::GetPlayerPoint(), 2147483647);
}

TEST_F(LeaderboardDataTest, ThePlayersNameIsReadWithoutAHomeScene) {
    EXPECT_EQ(NameChangePopup::GetPlayerName(), "Player");
    EXPECT_TRUE(NameChangePopup::IsPlayerNameDefault());
    // The name is an e followed by a separate combining mark. It must come back with the same
    // bytes, not composed into one character.
    engine::Prefs::SetString(NameChangePopup::SAVE_NAME, "Zoe\xCC\x88");
    EXPECT_EQ(NameChangePopup::GetPlayerName(), "Zoe\xCC\x88");
    EXPECT_FALSE(NameChangePopup::IsPlayerNameDefault());
}

// Picking shuffles the table itself and returns its front rows, so a call changes the order in the
// table but loses no row. With fewer than twenty rows, all of them are returned.
TEST_F(LeaderboardDataTest, OpponentsAreTwentyRowsOfTheShuffledTableOrAllOfAShortOne) {
    LeaderboardDataSO table = Table(30);
    const std::vector<Entry> picked = table.GetRandomEntry();
    ASSERT_EQ(picked.size(), 20u);
    EXPECT_EQ(Names(picked).size(), 20u);
    // The table keeps its shuffled order: the picks are its first twenty rows.
    for (size_t i = 0; i < picked.size(); ++i) EXPECT_EQ(picked[i].name, table.entries[i].name);
    EXPECT_EQ(Names(table.entries), Names(Table(30).entries));

    LeaderboardDataSO small = Table(5);
    EXPECT_EQ(Names(small.GetRandomEntry()), Names(Table(5).entries));
    EXPECT_TRUE(LeaderboardDataSO{}.GetRandomEntry().empty());
}

TEST_F(LeaderboardDataTest, RegeneratingAuthorsAscendingPointsInEqualSteps) {
    NameList::names = {"Alpha", "Bravo", "Charlie", "Delta"};
    LeaderboardDataSO table;
    table.entryCount = 8;
    // 803 / 8 is 100 in integer division. Row i then gets points from i * 100 up to but not
    // including the next step, so row 3 lies in 300 to 399.
    table.maxPoints = 803;  // step 100, truncated
    table.RegenerateLeaderboard();
    ASSERT_EQ(table.entries.size(), 8u);
    for (size_t i = 0; i < table.entries.size(); ++i) {
        EXPECT_GE(table.entries[i].points, int(i) * 100);
        EXPECT_LT(table.entries[i].points, int(i + 1) * 100);
        if (i > 0) {
            // Eight rows share four names, so repeats are unavoidable, but the first row's name
            // must not come up again.
            EXPECT_NE(table.entries[i].name, table.entries[0].name);
        }
    }

    // An empty table has no step to divide by, and the eight old rows must be gone.
    table.entryCount = 0;
    table.RegenerateLeaderboard();
    EXPECT_TRUE(table.entries.empty());
}

// With one name, no later row can differ from the first, so the search for another name has to
// give up and not loop forever. The step is 2 / 3 = 0.
TEST_F(LeaderboardDataTest, RegeneratingFromASingleNameEnds) {
    NameList::names = {"Solo"};
    LeaderboardDataSO table;
    table.entryCount = 3;
    table.maxPoints = 2;  // step 0: every row gets 0
    table.RegenerateLeaderboard();
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[2].name, "Solo");
    EXPECT_EQ(table.entries[2].points, 0);
    EXPECT_FALSE(NameList::GetRandomName().value_or("").empty());
    // With no names left, the result is an empty optional, which callers have to handle.
    NameList::names.clear();
    EXPECT_FALSE(NameList::GetRandomName().has_value());
}

}  // namespace
}  // namespace game
