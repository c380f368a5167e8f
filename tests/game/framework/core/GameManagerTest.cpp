// The level lifecycle, its analytics events and the frame policy.

#include "game/framework/core/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/services/PublisherSdk.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/framework/core/GameEvents.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Gives each test its own world and a freshly reset SDK, and collects the manager's four level
// events in one list, so that a test can check their order across events and not just that they
// fired.
class GameManagerTest : public ::testing::Test {
protected:
    // The SDK is reached through static calls, so its state would otherwise carry over from one
    // test to the next. It is reset on both sides: here before the test body, and in the
    // destructor for whatever runs afterwards.
    GameManagerTest() { engine::PublisherSdk::ResetForTests(); }
    ~GameManagerTest() override { engine::PublisherSdk::ResetForTests(); }

    // A battle scene's managers; `levelsWon` is the saved progress.
    GameManager& BuildBattle(int levelsWon = 0, bool withGameEvents = true) {
        // The scope lives until the function returns, so it covers the creation of all the
        // objects, the filling of the level table and the subscriptions below.
        engine::ConstructionScope scope;
        if (withGameEvents) engine::GameObject::Create("GameEvents").AddComponent<GameEvents>();
        auto& levels = engine::GameObject::Create("LevelStatusManager").AddComponent<LevelStatusManager>();
        levels.levelInfos.resize(1);
        // With zero wins the key is left unwritten, so the default set-up also stands for a player
        // with no saved progress.
        if (levelsWon > 0) levels.level.Set(LevelStatusManager::LEVEL_KEY, levelsWon);
        GameManager& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        manager.LevelStartedEvent.AddListener([this] { events_.push_back("started"); });
        // The outcome is stored in the text, which lets a plain string comparison check the
        // argument as well as the order.
        manager.LevelEndedEvent.AddListener([this](bool success) {
            events_.push_back(std::string("ended:") + (success ? "true" : "false"));
        });
        manager.LevelSuccessEvent.AddListener([this] { events_.push_back("success"); });
        manager.LevelFailedEvent.AddListener([this] { events_.push_back("failed"); });
        return manager;
    }

    testing_support::TestWorld world_;
    std::vector<std::string> events_;
};

TEST_F(GameManagerTest, AWonFirstLevelIsReportedAsLevelOne) {
    GameManager& manager = BuildBattle();
    manager.StartGame();
    EXPECT_TRUE(manager.isLevelActive);
    manager.EndGame(true);

    EXPECT_FALSE(manager.isLevelActive);
    EXPECT_TRUE(manager.isLevelSuccessful);
    // The general ended event comes before the one for the specific outcome; the failed event must
    // not appear at all after a win.
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended:true", "success"}));
    EXPECT_TRUE(world_.log().Contains("GameEvents | level_started:1"));
    EXPECT_TRUE(world_.log().Contains("GameEvents | level_ended:1:True"));

    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    // One line for the start and one for the end; the assertion stops the test here, before the
    // indexing below could run past the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_started");
    EXPECT_EQ(lines[0]["level"], "1");
    EXPECT_EQ(lines[0]["properties"], engine::Json::object());
    EXPECT_EQ(lines[1]["event"], "level_finished");
    EXPECT_EQ(lines[1]["completed"], true);
    EXPECT_EQ(lines[1]["score"], 0.0);
    // The level name fills the first of three dimensions, and the two unused ones are written as
    // null, not dropped.
    EXPECT_EQ(lines[1]["dimensions"], (engine::Json::array({"level_1", nullptr, nullptr})));
}

TEST_F(GameManagerTest, TheLevelNumberIsTheCountOfLevelsWonPlusOne) {
    GameManager& manager = BuildBattle(4);
    manager.StartGame();
    manager.EndGame(false);

    EXPECT_FALSE(manager.isLevelSuccessful);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended:false", "failed"}));
    // Four levels won plus one makes level 5. The loss does not change the number, so the start
    // and the end report the same level.
    EXPECT_TRUE(world_.log().Contains("GameEvents | level_started:5"));
    EXPECT_TRUE(world_.log().Contains("GameEvents | level_ended:5:False"));
    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["level"], "5");
    EXPECT_EQ(lines[1]["completed"], false);
    EXPECT_EQ(lines[1]["dimensions"][0], "level_5");
}

TEST_F(GameManagerTest, StartingTwiceOrEndingWhileIdleOnlyWarns) {
    GameManager& manager = BuildBattle();
    // Of these five calls only the second and fourth take effect. The first and last end a level
    // that is not active, and the third starts one that already is, which gives 2 + 1 = 3
    // warnings.
    manager.EndGame(false);
    manager.StartGame();
    manager.StartGame();
    manager.EndGame(false);
    manager.EndGame(false);

    EXPECT_EQ(world_.log().CountContaining("Can't start game: Level is already started!"), 1);
    EXPECT_EQ(world_.log().CountContaining("Can't end game: Level is not active!"), 2);
    EXPECT_EQ(world_.log().Messages(engine::LogType::Warning).size(), 3u);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended:false", "failed"}));
    // The ignored calls send nothing either: one start and one finish are all that reach the
    // analytics file.
    EXPECT_EQ(testing_support::AnalyticsLines().size(), 2u);
}

TEST_F(GameManagerTest, WithoutGameEventsTheLevelRunsButNothingIsSent) {
    GameManager& manager = BuildBattle(0, false);
    manager.StartGame();
    manager.EndGame(true);
    // A static call with no GameEvents object in the scene has to return quietly, leaving neither
    // an analytics line nor a log line.
    GameEvents::LogTutorialStarted("First Tutorial");

    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended:true", "success"}));
    EXPECT_TRUE(testing_support::AnalyticsLines().empty());
    EXPECT_FALSE(world_.log().Contains("GameEvents |"));
}

TEST_F(GameManagerTest, ASceneWithoutALevelTableReportsLevelOne) {
    engine::GameObject::Create("GameEvents").AddComponent<GameEvents>();
    // There is no LevelStatusManager here to supply the count of wins, so the reported number has
    // to fall back to 1.
    GameManager& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.StartGame();
    EXPECT_TRUE(manager.isLevelActive);
    EXPECT_TRUE(world_.log().Contains("GameEvents | level_started:1"));
}

TEST_F(GameManagerTest, TutorialStepsAreCustomEventsNamedAfterTheStep) {
    engine::GameObject::Create("GameEvents").AddComponent<GameEvents>();
    GameEvents::LogTutorialStarted("First Tutorial");
    GameEvents::LogTutorialEnded("Fifth Tutorial");

    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "custom");
    // The event name is the step's name, spaces included, followed by a fixed suffix for the start
    // or the end.
    EXPECT_EQ(lines[0]["name"], "First Tutorial_tutorial_started");
    EXPECT_EQ(lines[1]["name"], "Fifth Tutorial_tutorial_ended");
    EXPECT_TRUE(world_.log().Contains("GameEvents | First Tutorial_tutorial_started"));
    EXPECT_TRUE(world_.log().Contains("GameEvents | Fifth Tutorial_tutorial_ended"));
}

TEST_F(GameManagerTest, TheFramePolicyRunsOneFrameAboveTheDisplayWithoutSyncOrSleep) {
    struct Case {
        engine::RefreshRate rate;
        int expectedTarget;
    };
    // The target is the whole part of the rate plus one. 60000/1001 is about 59.94, which is cut
    // to 59 and gives 60, where rounding would give 61. A zero denominator must not be divided by;
    // that case counts as 60 and gives 61.
    const Case cases[] = {{{60, 1}, 61}, {{120, 1}, 121}, {{60000, 1001}, 60}, {{144, 0}, 61}};
    for (const Case& c : cases) {
        world_.platform().SetRefreshRate(c.rate);
        // Puts a default policy in place first, so that values left by the previous case cannot
        // make this one pass.
        world_.platform().ApplyFramePolicy({});
        GameManager::ApplyTargetFrameRate();
        const engine::FramePolicy policy = world_.platform().CurrentFramePolicy();
        EXPECT_EQ(policy.targetFrameRate, c.expectedTarget) << c.rate.numerator << "/" << c.rate.denominator;
        EXPECT_EQ(policy.vSyncCount, 0);
        EXPECT_TRUE(policy.neverSleep);
    }
}

TEST_F(GameManagerTest, CreatingAManagerAppliesTheFramePolicyEvenForADuplicate) {
    world_.platform().SetRefreshRate({90, 1});
    BuildBattle();
    EXPECT_EQ(world_.platform().CurrentFramePolicy().targetFrameRate, 91);

    // The rate is changed between the two creations so that the results differ: 90 + 1 = 91 from
    // the first manager, 30 + 1 = 31 from the second. If the duplicate skipped the policy, 91
    // would still be in force.
    world_.platform().SetRefreshRate({30, 1});
    engine::GameObject::Create("Duplicate").AddComponent<GameManager>();
    EXPECT_EQ(world_.platform().CurrentFramePolicy().targetFrameRate, 31);
}

}  // namespace
}  // namespace game
