// The way into the battle and the home scene as a player meets it after a won battle.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/services/PublisherSdk.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "tests/content/home/HomeSceneFixture.h"

namespace home_test {
namespace {

class HomeFlowTest : public HomeSceneFixture {
protected:
    HomeFlowTest() { engine::PublisherSdk::ResetForTests(); }
    int ActiveScene() { return test.world().activeScene().buildIndex(); }
    bool Settled() {  // the loading screen is gone
        auto* loader = game::SceneLoader::instance.Get();
        return loader && !loader->IsLoading();
    }
};

TEST_F(HomeFlowTest, PlayWithFewerThanThreeTroopsAsksForAFullDeckAndStays) {
    PlantFile("troopData", R"({"troop":[0,2]})");
    OpenHome();
    Tap("PlayButton", 0.0f);
    EXPECT_EQ(Toast(), "Fill your deck to start!");
    engine::Time::SetTimeScale(0.5f);
    test.RunSeconds(2.9 * 0.5);
    EXPECT_EQ(Toast(), "Fill your deck to start!");
    test.RunSeconds(0.2 * 0.5);
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(ActiveScene(), 1);
}

TEST_F(HomeFlowTest, PlayWithThreeTroopsStartsTheBattle) {
    OpenHome();
    Tap("PlayButton", 0.0f);
    test.RunFrames(1);
    EXPECT_EQ(ActiveScene(), 2);
    EXPECT_EQ(Toast(), "");
}

// From start-up into the first battle, back home after a win, through the climb, an upgrade and
// a deck change, and into the next battle, with the saves checked at each step.
TEST_F(HomeFlowTest, AWonBattleLeadsHomeThroughTheClimbAnUpgradeADeckChangeAndBackToBattle) {
    test.world().LoadSceneImmediately(0);
    ASSERT_TRUE(test.RunUntil([&] { return ActiveScene() == 2 && Settled(); }, 1200));

    // What the battle's win popup leaves behind: points pending, gold paid; then Continue.
    game::LeaderboardManager::AddPoints(60);
    game::ResourceManager::instance->GetResource(game::ResourceType::Gold)->AddResource(50);
    test.RunSeconds(0.2);
    EXPECT_EQ(FileBytes("leaderboardState"), R"({"items":[{"left":"toAdd","right":60}]})");
    EXPECT_EQ(FileBytes("Resources"), R"({"items":[{"left":"Gold","right":150}]})");
    game::SceneLoader::LoadScene(1, false);
    ASSERT_TRUE(test.RunUntil([&] { return ActiveScene() == 1 && Settled(); }, 600));

    Tap("LeaderboardMenuButton", 6.0f);
    EXPECT_EQ(FileBytes("leaderboardState"),
              R"({"items":[{"left":"toAdd","right":0},{"left":"points","right":60}]})");
    EXPECT_TRUE(IsShown("NewRankingPopup"));
    TapIn("NewRankingPopup", "OkButton");

    Tap("TroopMenuButton");
    Tap("Card_Rookie");
    TapIn("TroopUpgradePopup", "UpgradeButton");
    TapIn("TroopUpgradePopup", "Close");
    EXPECT_EQ(FileBytes("troopLevel"), R"({"items":[{"left":"Rookie","right":2}]})");
    EXPECT_EQ(FileBytes("Resources"), R"({"items":[{"left":"Gold","right":110}]})");

    TapIn("Slot1", "TroopDeckCard(Clone)");
    TapIn("Slot1", "Remove");
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2]})");
    Tap("PlayMenuButton");
    Tap("PlayButton", 0.0f);
    EXPECT_EQ(Toast(), "Fill your deck to start!");
    test.RunSeconds(0.5);
    Tap("TroopMenuButton");
    Tap("Slot1");
    Tap(*ListRow("Sniper"));
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2,1]})");

    Tap("PlayMenuButton");
    Tap("PlayButton", 0.0f);
    Tap("PlayButton", 0.0f);  // a second tap while the battle loads is ignored
    ASSERT_TRUE(test.RunUntil([&] { return ActiveScene() == 2 && Settled(); }, 600));
    EXPECT_EQ(test.log().CountContaining("There is an active load operation. Ignoring."), 1);
    EXPECT_EQ(FileBytes("troopData"), R"({"troop":[0,2,1]})");
    EXPECT_EQ(FileBytes("troopLevel"), R"({"items":[{"left":"Rookie","right":2}]})");
}

}  // namespace
}  // namespace home_test
