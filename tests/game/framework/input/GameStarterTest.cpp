// Tap-to-start: the first press on the starter's element starts the level once; with autoStart
// the level starts two frames after the first frame and presses never start it.

#include "game/framework/input/GameStarter.h"

#include <gtest/gtest.h>

#include "game/framework/core/GameManager.h"
#include "tests/game/framework/input/TouchScene.h"

namespace game {
namespace {

// Counts level starts while presses reach a GameStarter through the TouchScene. The fixture makes
// the GameManager first and listens to its LevelStartedEvent; each test then adds a starter with
// the wanted mode and steps frames by hand, because the frame on which the start happens is part
// of what is checked.
class GameStarterTest : public ::testing::Test {
protected:
    GameStarterTest() : scene(test) {
        GameManager& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        manager.LevelStartedEvent.AddListener([this] { ++starts; });
    }

    GameStarter& MakeStarter(bool autoStart) {
        engine::ConstructionScope scope;
        engine::GameObject& element =
            input_test::MakeFullScreenImage("GameStarter", scene.canvas->transform());
        GameStarter& starter = element.AddComponent<GameStarter>();
        // Set while the construction scope is still open, so the mode is in place before the first
        // frame runs.
        starter.autoStart = autoStart;
        return starter;
    }

    testing_support::TestWorld test;
    input_test::TouchScene scene;
    int starts = 0;
};

TEST_F(GameStarterTest, OnlyTheFirstPressStartsTheLevel) {
    GameStarter& starter = MakeStarter(false);
    test.RunFrames(1);
    EXPECT_TRUE(starter.readyToReceiveScreenTap);
    EXPECT_EQ(starts, 0);

    test.Tap({540, 960});
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(GameManager::instance->isLevelActive);
    EXPECT_FALSE(starter.readyToReceiveScreenTap);

    test.Tap({540, 960});
    test.Tap({100, 100});
    EXPECT_EQ(starts, 1);
    // Stricter than the count: a second start that was tried and turned down with this message
    // would also leave starts at 1.
    EXPECT_FALSE(test.log().Contains("Can't start game"));
}

TEST_F(GameStarterTest, AutoStartStartsTwoFramesAfterTheFirstFrameAndIgnoresPresses) {
    GameStarter& starter = MakeStarter(true);
    test.RunFrames(1);  // the first frame
    EXPECT_FALSE(starter.readyToReceiveScreenTap);
    // The finger stays down through the wait, so a press that counted would start the level a
    // frame early.
    test.platform().PressFinger(0, {540, 960});
    test.RunFrames(1);
    EXPECT_EQ(starts, 0);
    test.RunFrames(1);
    EXPECT_EQ(starts, 1);

    test.platform().ReleaseFinger(0);
    test.Tap({540, 960});
    // Extra frames give a late second start time to show up.
    test.RunFrames(5);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(test.log().Contains("Can't start game"));
}

}  // namespace
}  // namespace game
