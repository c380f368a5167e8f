/*
 * Runs the debug test scenes one at a time, by name, and checks that each does what it is there to
 * show. The fixture prepares the screen, the build kind, the sprites and the scene list, then
 * loads the scene named by the test's parameter; the test body branches on that same name for its
 * own checks and ends with log checks shared by all. A separate test starts from the entry scene
 * and follows the debug overlay into the next scene, once in a development build and once in
 * another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Find.h"
#include "engine/core/World.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/debug/controls/DebugControlsManager.h"
#include "game/debug/overlay/DebugCanvasManager.h"
#include "game/debug/testscenes/InputTestInfoCanvas.h"
#include "game/debug/testscenes/OverlapTester.h"
#include "game/debug/testscenes/SimpleController.h"
#include "game/framework/resources/ResourceController.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
namespace debug = game::KaltoDebugUtils;

// Half of the 1080 by 1920 screen that SetUp sets; the two have to change together.
constexpr Vector2 CENTRE{540, 960};

class TestScenesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        test.platform().SetScreenSize({1080, 1920});
        // Set before the scene loads, since the overlay switches itself off in other builds and
        // the test expects exactly one.
        test.platform().SetDevelopmentBuild(true);
        SpriteManifest::RegisterShippedSprites(test.world().GetSystem<SpriteRegistry>());
        content::RegisterScenes(test.world());
        test.world().LoadSceneImmediately(GetParam());
    }
    // Sixty moves of 3 across and 2 up from the centre: the last is at (540 + 180, 960 + 120) =
    // (720, 1080), still on the screen.
    void DragAcross() {
        test.Press(CENTRE);
        for (int i = 1; i <= 60; ++i) test.Move(CENTRE + Vector2(3.0f * float(i), 2.0f * float(i)));
        test.Release();
    }

    testing_support::TestWorld test;
};

// Each scene runs on its own with the overlay, logs no warning or error and does what it shows.
TEST_P(TestScenesTest, ItRunsWithTheOverlayAndDoesWhatItShows) {
    test.RunSeconds(3);
    EXPECT_EQ(FindObjectsOfType<debug::DebugCanvasManager>().size(), 1u);
    const std::string scene = GetParam();
    if (scene == "BlendedMovement") {
        auto* mover = FindObjectOfType<debug::SimpleController>();
        ASSERT_NE(mover, nullptr);
        const Vector3 start = mover->transform().position();
        DragAcross();
        EXPECT_GT(mover->transform().position().x, start.x + 1.0f);
    } else if (scene == "Gizmo") {
        int meshes = 0;
        // Commands without a mesh are passed over, so other gizmos drawn in the same frame don't
        // disturb the count of five.
        for (const GizmoCommand& command : Gizmos::FrameCommands()) meshes += command.mesh ? 1 : 0;
        EXPECT_EQ(meshes, 5);
    } else if (scene == "Input") {
        auto* readout = FindObjectOfType<debug::InputTestInfoCanvas>();
        ASSERT_NE(readout, nullptr);
        EXPECT_TRUE(readout->infoText->text.starts_with("isLevelActive: False\n\ntouchState:\n    None\n"));
        test.Press(CENTRE);
        EXPECT_NE(readout->infoText->text.find("    Start\n"), std::string::npos);
        test.Release();
    } else if (scene == "Overlappers") {
        auto* tester = FindObjectOfType<debug::OverlapTester>();
        ASSERT_NE(tester, nullptr);
        // Counts the renderers that share the tester's very material, by pointer, so one with an
        // equal but separate material is left out. It searches the scene anew at each call, which
        // lets the same lambda serve before and after the drag.
        auto painted = [&] {
            int count = 0;
            for (auto* renderer : FindObjectsOfType<MeshRenderer>())
                count += renderer->sharedMaterial() == tester->material;
            return count;
        };
        const int before = painted();
        EXPECT_GT(before, 0);
        DragAcross();
        EXPECT_GT(painted(), before);
    } else if (scene == "DebugUtilsExample") {
        ASSERT_EQ(debug::DebugControlsManager::instance->buttonDict.size(), 1u);
        EXPECT_EQ(debug::DebugControlsManager::instance->buttonDict.begin()->second->label->text,
                  "Log Tester");
        // Emptied first so that the five lines counted below come from the tap alone.
        test.log().Clear();
        test.Tap(CENTRE);
        EXPECT_EQ(test.log().Lines().size(), 5u);
        // Emptied again because the button's own lines are wanted here, whatever their kind, and
        // would otherwise count in the shared checks below.
        test.log().Clear();
    }
    EXPECT_TRUE(test.log().Messages(LogType::Warning).empty());
    EXPECT_TRUE(test.log().Messages(LogType::Error).empty());
    EXPECT_TRUE(test.log().Messages(LogType::Exception).empty());
}

TEST(EntrySceneOverlayTest, TheEntryScenesOverlayLivesOnInDevelopmentBuildsAndIsGoneInOthers) {
    for (bool developmentBuild : {true, false}) {
        // Both passes run in one test, so the trace tells which build kind a failure belongs to.
        SCOPED_TRACE(developmentBuild);
        PublisherSdk::ResetForTests();
        game::ResourceController::Save::ResetForTests();
        testing_support::TestWorld test;
        test.platform().SetDevelopmentBuild(developmentBuild);
        content::RegisterScenes(test.world());
        test.world().LoadSceneImmediately(0);
        ASSERT_TRUE(test.RunUntil([&] { return test.world().activeScene().buildIndex() != 0; }, 600));
        // Elsewhere it switched itself off in the entry scene and went with it.
        const auto overlays = FindObjectsOfType<debug::DebugCanvasManager>(true);
        // The search above takes in inactive objects too, so a count of 0 means the overlay is
        // gone and not just hidden. The count is asserted because the lines below index the list.
        ASSERT_EQ(overlays.size(), developmentBuild ? 1u : 0u);
        if (!developmentBuild) continue;
        // Scenes are compared by address: the overlay has to belong to the world's persistent
        // scene itself, which is why the change of scene left it alive.
        EXPECT_EQ(&overlays[0]->gameObject().scene(), &test.world().persistentScene());
        EXPECT_TRUE(overlays[0]->gameObject().activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TestScenesTest,
                         ::testing::Values("BlendedMovement", "Gizmo", "Input", "Overlappers",
                                           "DebugUtilsExample"));

}  // namespace
