/*
 * Launches the game from its entry scene, build index 0, and follows it until the saved state has
 * decided which scene opens next. With nothing saved the run goes to the battle, index 2, behind
 * the loading screen; with a tutorial index of 3 it goes to the home scene, index 1. What a run
 * leaves behind, the resource store and the analytics lines, is read back and compared.
 * Preferences have to be written before Launch, because the start-up code acts on them as the
 * frames run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/scenes/Scenes.h"
#include "engine/core/Find.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/scenes/SceneLoader.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace {

class StartUpFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These two keep static state that outlives a test's world, so both are put back before
        // the entry scene's objects can use them.
        engine::PublisherSdk::ResetForTests();
        game::ResourceController::Save::ResetForTests();
        content::RegisterScenes(test.world());
    }
    void Launch() { test.world().LoadSceneImmediately(0); }
    int ActiveScene() { return test.world().activeScene().buildIndex(); }

    testing_support::TestWorld test;
};

TEST_F(StartUpFlowTest, FirstRunGoesToTheBattleBehindTheLoadingScreen) {
    Launch();
    auto* loader = engine::FindObjectOfType<game::SceneLoader>();
    ASSERT_NE(loader, nullptr);
    engine::CanvasGroup* loadingScreen = loader->gameObject().GetComponentInChildren<engine::CanvasGroup>();
    ASSERT_NE(loadingScreen, nullptr);
    EXPECT_EQ(loadingScreen->alpha, 0.0f);

    // Limits are in frames, and at 60 a second 600 frames give ten seconds. The order of the waits
    // matters: loading begins, the scene changes, then the screen fades out.
    ASSERT_TRUE(test.RunUntil([&] { return loader->IsLoading(); }, 600));
    ASSERT_TRUE(test.RunUntil([&] { return ActiveScene() == 2; }, 120));
    EXPECT_GT(loadingScreen->alpha, 0.9f);  // the scene changes behind the faded-in screen
    ASSERT_TRUE(test.RunUntil([&] { return !loader->IsLoading() && loadingScreen->alpha == 0.0f; }, 120));

    EXPECT_EQ(testing_support::ReadBytes(test.dataDir() + "/Resources.kalto"),
              R"({"items":[{"left":"Gold","right":100}]})");
    auto lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "game_launched");
    EXPECT_EQ(lines[0]["properties"]["first_install"], true);
    EXPECT_EQ(lines[1]["name"], "First Tutorial_tutorial_started");  // a first run's battle teaches
    EXPECT_EQ(lines[2]["event"], "level_started");  // the battle starts its level as it opens
    EXPECT_EQ(lines[2]["level"], "1");
}

TEST_F(StartUpFlowTest, AfterTheTutorialBattleStepsTheHomeSceneOpens) {
    engine::Prefs::SetInt("_tutorialIndex", 3);
    Launch();
    ASSERT_TRUE(test.RunUntil([&] { return ActiveScene() == 1; }, 600));
    // The start-up objects survive the load; scene objects of the entry scene do not exist.
    EXPECT_NE(engine::FindObjectOfType<game::SceneLoader>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<game::ResourceController>(), nullptr);
}

TEST_F(StartUpFlowTest, ASecondLaunchIsNoFirstInstall) {
    // A stored date marks an earlier install, and the launch has to leave it as it was.
    engine::Prefs::SetString("kalto_install_date", "2026-12-01 10:00:00");
    Launch();
    ASSERT_TRUE(test.RunUntil([&] { return !testing_support::AnalyticsLines().empty(); }, 600));
    EXPECT_EQ(testing_support::AnalyticsLines()[0]["properties"]["first_install"], false);
    EXPECT_EQ(engine::Prefs::GetString("kalto_install_date"), "2026-12-01 10:00:00");
}

}  // namespace
