// The entry scene's start-up: the SDK gate, the first scene choice and the launch event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/services/PublisherSdk.h"
#include "game/framework/core/EntrySceneHandler.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/GameVersionHandler.h"
#include "game/framework/core/SDKInitializer.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

constexpr int SDK_DELAY_FRAMES = 3;

// Sets up an SDK that reports after a short delay and two scenes that only note their number when
// loaded. A test builds the entry objects, then attaches the gate watcher, then runs frames and
// compares what was noted.
class StartUpGateTest : public ::testing::Test {
protected:
    StartUpGateTest() {
        engine::PublisherSdk::ResetForTests();
        // Turns the frame count into seconds at 60 frames per second: 3 / 60 = 0.05 s. This has to
        // be set before the start-up objects are created, since they begin the SDK's start.
        engine::PublisherSdk::SetInitDelaySeconds(SDK_DELAY_FRAMES / 60.0);
        // The numbers are the ones that the scene choice is checked against: 1 for Home and 2 for
        // Battle.
        world_.world().RegisterScene(1, "Home", [this](engine::Scene&) { loadedScenes_.push_back(1); });
        world_.world().RegisterScene(2, "Battle", [this](engine::Scene&) { loadedScenes_.push_back(2); });
    }
    ~StartUpGateTest() override { engine::PublisherSdk::ResetForTests(); }

    // The entry scene's start-up objects, created as the scene builder does.
    void BuildEntryScene(bool withHandler = true) {
        // Stays open until the function returns, so all the start-up objects are created within
        // the one scope.
        engine::ConstructionScope scope;
        engine::GameObject::Create("GameVersionHandler").AddComponent<GameVersionHandler>();
        engine::GameObject::Create("SDKInitializer").AddComponent<SDKInitializer>();
        engine::GameObject::Create("GameEvents").AddComponent<GameEvents>();
        if (withHandler) engine::GameObject::Create("EntrySceneHandler").AddComponent<EntrySceneHandler>();
    }

    // Counts the gate openings and notes the frame of each.
    void WatchGate() {
        // Needs the initializer to be registered already, so call this after BuildEntryScene and
        // before running frames.
        SDKInitializer::instance->InitLaunchedEvent.AddListener(
            [this] { gateFrames_.push_back(engine::Time::frameCount()); });
    }

    testing_support::TestWorld world_;
    std::vector<int> loadedScenes_;
    std::vector<int> gateFrames_;
};

TEST_F(StartUpGateTest, TheGateOpensTwoFramesAfterTheSdkReports) {
    BuildEntryScene(false);
    WatchGate();
    int reportFrame = -1;
    // Notes the frame of the SDK's own report, which is the reference point for the gate's delay.
    engine::PublisherSdk::AddInitFinishedListener([&] { reportFrame = engine::Time::frameCount(); });

    ASSERT_TRUE(world_.RunUntil([&] { return reportFrame >= 0; }, 100));
    // If the report comes in frame N, the gate is still shut in N and in N + 1, and it opens in N
    // + 2.
    EXPECT_FALSE(SDKInitializer::instance->initialized);
    world_.RunFrames(1);
    EXPECT_FALSE(SDKInitializer::SDKsInitialized());
    EXPECT_TRUE(gateFrames_.empty());
    world_.RunFrames(1);
    EXPECT_TRUE(SDKInitializer::SDKsInitialized());
    EXPECT_EQ(gateFrames_, (std::vector<int>{reportFrame + 2}));

    // Further frames must not open the gate again: one report gives one opening.
    world_.RunFrames(5);
    EXPECT_EQ(gateFrames_.size(), 1u);
}

TEST_F(StartUpGateTest, AnSdkThatHasAlreadyFinishedReportsAtOnce) {
    // Replaces the fixture's delay and finishes the SDK's start before any initializer exists, so
    // the initializer has to cope with a report that it could not have heard.
    engine::PublisherSdk::SetInitDelaySeconds(0);
    engine::PublisherSdk::Initialize();
    world_.RunFrames(1);
    ASSERT_TRUE(engine::PublisherSdk::IsInitialized());

    BuildEntryScene(false);
    WatchGate();
    world_.RunFrames(1);  // Start subscribes; the report comes at once
    const int startFrame = engine::Time::frameCount();
    world_.RunFrames(2);
    // The two-frame wait still applies, now counted from the frame in which the initializer
    // starts.
    EXPECT_EQ(gateFrames_, (std::vector<int>{startFrame + 2}));
}

TEST_F(StartUpGateTest, EachReportOpensTheGateAgain) {
    BuildEntryScene(false);
    WatchGate();
    ASSERT_TRUE(world_.RunUntil([] { return SDKInitializer::SDKsInitialized(); }, 100));
    ASSERT_EQ(gateFrames_.size(), 1u);

    // Reports a second time by hand. The initialized flag is already set by then, and it must not
    // block another opening.
    SDKInitializer::instance->OnInitFinished(true, true);
    world_.RunFrames(2);
    EXPECT_EQ(gateFrames_.size(), 2u);
    EXPECT_TRUE(SDKInitializer::SDKsInitialized());
}

TEST_F(StartUpGateTest, WithoutAnInitializerTheGateNeverOpens) {
    EXPECT_FALSE(SDKInitializer::SDKsInitialized());
    engine::GameObject::Create("EntrySceneHandler").AddComponent<EntrySceneHandler>();
    // Sixty frames is far more than the usual three for the SDK plus two for the gate, so a scene
    // that was going to load would have done so.
    world_.RunFrames(60);
    EXPECT_TRUE(loadedScenes_.empty());
    EXPECT_TRUE(world_.log().Contains("EntrySceneHandler needs an SDKInitializer"));
}

TEST_F(StartUpGateTest, TheFirstSceneIsTheBattleUntilTheTutorialsBattleStepsAreDone) {
    struct Case {
        int tutorialIndex;  // -1: never written
        int expectedScene;
    };
    // The change comes at 3: a missing index and 0 to 2 lead to the battle, scene 2, while 3 and
    // above lead to home, scene 1. The 42 shows that there is no upper limit.
    const Case cases[] = {{-1, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 1}, {5, 1}, {42, 1}};
    engine::GameObject::Create("EntrySceneHandler").AddComponent<EntrySceneHandler>();
    for (const Case& c : cases) {
        if (c.tutorialIndex < 0) {
            // The key is deleted instead of set to -1, so that this case really tests an index
            // that was never written.
            engine::Prefs::DeleteKey(EntrySceneHandler::TUTORIAL_INDEX_KEY);
        } else {
            engine::Prefs::SetInt(EntrySceneHandler::TUTORIAL_INDEX_KEY, c.tutorialIndex);
        }
        loadedScenes_.clear();
        // Calls the gate's handler directly, so no SDK or initializer is needed. The same handler
        // serves each case, which means it has to outlive the scene loads.
        EntrySceneHandler::instance->OnSDKInitLaunched();
        world_.RunFrames(1);
        EXPECT_EQ(loadedScenes_, (std::vector<int>{c.expectedScene})) << "tutorial index " << c.tutorialIndex;
    }
}

TEST_F(StartUpGateTest, AFirstLaunchGoesToTheBattleAndReportsTheFirstInstall) {
    BuildEntryScene();
    WatchGate();
    ASSERT_TRUE(world_.RunUntil([&] { return !gateFrames_.empty(); }, 100));
    // No GameManager is built in this test, so the start-up objects themselves must have applied
    // the frame policy by the time the gate opens.
    EXPECT_EQ(world_.platform().CurrentFramePolicy().targetFrameRate, 61);

    world_.RunFrames(1);  // the load happens at the end of the gate's frame
    EXPECT_EQ(loadedScenes_, (std::vector<int>{2}));
    // The start-up objects survive the load.
    EXPECT_TRUE(SDKInitializer::instance);
    EXPECT_TRUE(GameEvents::instance);
    EXPECT_TRUE(GameVersionHandler::instance);
    EXPECT_TRUE(EntrySceneHandler::instance);

    // The launch event comes after the load, so the test waits for its log line instead of
    // expecting it in a set frame.
    ASSERT_TRUE(world_.RunUntil([&] { return world_.log().Contains("GameEvents | game_launched:"); }, 10));
    EXPECT_TRUE(world_.log().Contains("GameEvents | game_launched:True"));
    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "custom");
    EXPECT_EQ(lines[0]["name"], "game_launched");
    EXPECT_EQ(lines[0]["properties"], (engine::Json{{"first_install", true}}));
    // The event must belong to a later frame than the gate's, so that it is not sent before the
    // scene load.
    EXPECT_GE(lines[0]["frame"].get<int>(), gateFrames_[0] + 1);
}

TEST_F(StartUpGateTest, ALaterLaunchReportsNoFirstInstallAndEachGateOpeningSendsTheEventAgain) {
    // The stored date makes this a later launch, and the tutorial index of 5 is past the battle
    // steps, so scene 1 is expected.
    engine::Prefs::SetString(GameVersionHandler::INSTALL_DATE_KEY, "2020-01-02 03:04:05");
    engine::Prefs::SetInt(EntrySceneHandler::TUTORIAL_INDEX_KEY, 5);
    BuildEntryScene();
    ASSERT_TRUE(world_.RunUntil([&] { return !loadedScenes_.empty(); }, 100));
    EXPECT_EQ(loadedScenes_, (std::vector<int>{1}));
    world_.RunFrames(2);
    EXPECT_EQ(world_.log().CountContaining("GameEvents | game_launched:False"), 1);

    SDKInitializer::instance->OnInitFinished(true, true);
    // Two frames bring the gate's second opening, and the other two leave time for the event that
    // follows it.
    world_.RunFrames(4);
    EXPECT_EQ(world_.log().CountContaining("GameEvents | game_launched:False"), 2);
    const std::vector<engine::Json> lines = testing_support::AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const engine::Json& line : lines) EXPECT_EQ(line["properties"]["first_install"], false);
}

}  // namespace
}  // namespace game
