#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "content/debug/GizmoMeshes.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/debug/testscenes/DebugLogTester.h"
#include "game/debug/testscenes/GizmoTester.h"
#include "game/debug/testscenes/InputTestInfoCanvas.h"
#include "game/debug/testscenes/OverlapTester.h"
#include "game/debug/testscenes/SimpleController.h"
#include "game/framework/core/GameManager.h"
#include "game/framework/physics/KaltoGizmos.h"
#include "tests/game/debug/OverlayScene.h"
#include "tests/game/framework/input/TouchScene.h"
#include "tests/support/Matchers.h"

using namespace engine;
namespace debug = game::KaltoDebugUtils;

namespace {

constexpr Vector2 SCREEN_CENTRE{540, 960};

class SimpleControllerTest : public ::testing::Test {
protected:
    SimpleControllerTest() : scene(test) {
        // Created after the touch scene, and given one frame so that it is listening when a test
        // sends its first touch.
        mover = &GameObject::Create("Mover").AddComponent<debug::SimpleController>();
        test.RunFrames(1);
    }
    Vector3 Position() const { return mover->transform().position(); }

    testing_support::TestWorld test;
    input_test::TouchScene scene;
    debug::SimpleController* mover = nullptr;
};

TEST_F(SimpleControllerTest, ADragGivesProportionalInputUpToATenthOfTheScreen) {
    struct Case {
        Vector2 drag;  // pixels on a 1080-wide screen
        Vector3 input;
    };
    // Full input is a tenth of the width, 108 pixels. So 54 gives 0.5, and 324 would give 3 but is
    // held at 1. A vertical drag is measured against the width too and acts on z: -27 / 108 =
    // -0.25.
    for (const Case& c :
         {Case{{54, 0}, {0.5f, 0, 0}}, Case{{0, -27}, {0, 0, -0.25f}}, Case{{324, 0}, {1, 0, 0}}}) {
        test.Press(SCREEN_CENTRE);
        test.Move(SCREEN_CENTRE + c.drag);
        testing_support::ExpectNear(mover->targetInput, c.input);
        test.Release();
        // The target drops to zero on release at once; the gliding comes from the smoothed input,
        // which the next test covers.
        testing_support::ExpectNear(mover->targetInput, {0, 0, 0});
    }
}

TEST_F(SimpleControllerTest, OnReleaseItGlidesToAStopAndNeverLeavesItsArea) {
    test.Press(SCREEN_CENTRE);
    test.Move(SCREEN_CENTRE + Vector2(200, 200));
    test.RunSeconds(6);  // long enough to reach the corner
    EXPECT_FLOAT_EQ(Position().x, 4.0f);
    EXPECT_FLOAT_EQ(Position().z, 4.0f);

    // The finger is still down, so this continues the same press. It lies 200 pixels beyond the
    // start on the other side, which reverses the direction.
    test.Move(SCREEN_CENTRE + Vector2(-200, -200));
    // One second leaves the mover short of the edge, so there is room to glide after the release.
    test.RunSeconds(1);
    const Vector3 atRelease = Position();
    test.Release();
    test.RunSeconds(0.2);
    EXPECT_NE(Position(), atRelease);  // still gliding
    test.RunSeconds(2);
    const Vector3 stopped = Position();
    test.RunSeconds(0.5);
    // Compared exactly: once the smoothed input is below the smallest motion, the position no
    // longer changes at all.
    EXPECT_EQ(Position(), stopped);
    EXPECT_LT(Magnitude(mover->smoothInput), debug::SimpleController::MIN_MOTION);
    EXPECT_GE(Position().z, -2.0f);
}

TEST_F(SimpleControllerTest, ItStopsListeningWhenDestroyed) {
    // The counts are taken while the mover exists and compared by difference, so other listeners
    // on the same events do not matter.
    const size_t continues = scene.input->TouchContinueEvent.Count();
    const size_t ends = scene.input->TouchEndEvent.Count();
    Object::Destroy(mover->gameObject());
    test.RunFrames(1);
    EXPECT_EQ(scene.input->TouchContinueEvent.Count(), continues - 1);
    EXPECT_EQ(scene.input->TouchEndEvent.Count(), ends - 1);
}

class InputReadoutTest : public ::testing::Test {
protected:
    // No frame is run here, so that a test can install a locale before the readout writes its
    // first text.
    InputReadoutTest() : scene(test) {
        levels = &GameObject::Create("GameManager").AddComponent<game::GameManager>();
        readout = &GameObject::Create("Readout").AddComponent<debug::InputTestInfoCanvas>();
        readout->infoText = &GameObject::Create("Text").AddComponent<Text>();
    }
    const std::string& Shown() const { return readout->infoText->text; }

    testing_support::TestWorld test;
    input_test::TouchScene scene;
    game::GameManager* levels = nullptr;
    debug::InputTestInfoCanvas* readout = nullptr;
};

struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(InputReadoutTest, ItShowsTheManagersDataFromTheFirstFrameAndOnEveryTouchEvent) {
    // The expected texts use decimal points throughout, so the readout must not follow the global
    // locale. A failed EXPECT does not leave the function, so the last line still restores the
    // former locale.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    test.RunFrames(1);
    EXPECT_EQ(Shown(),
              "isLevelActive: False\n\ntouchState:\n    None\nfingerScreenPos:\n    (0, 0, 0)\n"
              "initialPos:\n    (0.000, 0.000, 0.000)\ncurrentPos:\n    (0.000, 0.000, 0.000)\n"
              "absoluteDelta:\n    (0.000, 0.000, 0.000)\nframeDelta:\n    (0.000, 0.000, 0.000)\n");

    levels->isLevelActive = true;
    // Both coordinates are divided by the width: 540 / 1080 = 0.500 and 960 / 1080 = 0.889.
    test.Press({540, 960});
    EXPECT_EQ(Shown(),
              "isLevelActive: True\n\ntouchState:\n    Start\nfingerScreenPos:\n    (540, 960, 0)\n"
              "initialPos:\n    (0.500, 0.889, 0.000)\ncurrentPos:\n    (0.500, 0.889, 0.000)\n"
              "absoluteDelta:\n    (0.000, 0.000, 0.000)\nframeDelta:\n    (0.000, 0.000, 0.000)\n");
    // The finger goes 108 pixels to the left, and -108 / 1080 = -0.100.
    test.Move({432, 960});
    EXPECT_NE(Shown().find("touchState:\n    Continue\n"), std::string::npos);
    EXPECT_NE(Shown().find("absoluteDelta:\n    (-0.100, 0.000, 0.000)\n"), std::string::npos);
    test.Release();
    EXPECT_NE(Shown().find("touchState:\n    End\n"), std::string::npos);
    std::locale::global(previous);
}

TEST_F(InputReadoutTest, ItStopsListeningWhenDestroyed) {
    test.RunFrames(1);
    const size_t starts = scene.input->TouchStartEvent.Count();
    Object::Destroy(readout->gameObject());
    test.RunFrames(1);
    EXPECT_EQ(scene.input->TouchStartEvent.Count(), starts - 1);
    // Nothing but the readout listened to these two events here, so the counts fall to zero.
    EXPECT_EQ(scene.input->TouchContinueEvent.Count(), 0u);
    EXPECT_EQ(scene.input->TouchEndEvent.Count(), 0u);
}

class GizmoTesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.platform().SetDevelopmentBuild(true);
        content::RegisterGizmoMeshes();
    }
    void TearDown() override {
        // Meshes are registered through a static call and not through the world, so each name is
        // set back to null after the test.
        for (game::GizmoMesh mesh : game::EnumValues<game::GizmoMesh>::values)
            Mesh::Register(std::string(game::KaltoGizmos::MESH_FOLDER) + game::GizmoMeshName(mesh), nullptr);
    }
    static int Count(GizmoShape shape) {
        int count = 0;
        for (const GizmoCommand& command : Gizmos::FrameCommands()) count += command.shape == shape ? 1 : 0;
        return count;
    }

    testing_support::TestWorld test;
};

TEST_F(GizmoTesterTest, ItDrawsHandlesAndACircleAndWithTwoChildrenAParabolaAndTwoMeshes) {
    GameObject& object = GameObject::Create("Tester");
    auto& tester = object.AddComponent<debug::GizmoTester>();
    tester.resolution = 20;
    tester.gizmoMesh = game::GizmoMesh::Question;
    // One child is not enough for the parabola and the two meshes, so this frame gives the handles
    // and a circle of 20 lines, one for each step of the resolution.
    GameObject::Create("First", &object.transform()).transform().SetLocalPosition({-2, 0, 0});
    test.RunFrames(1);
    EXPECT_EQ(Count(GizmoShape::Mesh), 3);  // the three handles
    EXPECT_EQ(Count(GizmoShape::Line), 20);

    GameObject::Create("Second", &object.transform()).transform().SetLocalPosition({2, 0, 0});
    test.RunFrames(1);
    // The commands are those of the latest frame alone: three handles and two meshes make 5, not 3
    // + 5 = 8. The parabola adds one line more than its number of segments to the circle's 20.
    EXPECT_EQ(Count(GizmoShape::Mesh), 5);
    EXPECT_EQ(Count(GizmoShape::Line), 20 + debug::GizmoTester::PARABOLA_SEGMENTS + 1);
    // Relies on the drawing order: the mesh at the second child comes last. The parent stands at
    // the origin, so the child's local position is also the drawn centre.
    const GizmoCommand& last = Gizmos::FrameCommands().back();
    EXPECT_EQ(last.mesh->name, "GizmoMesh/Question");
    testing_support::ExpectNear(last.center, {2, 0, 0});

    test.platform().SetDevelopmentBuild(false);
    test.RunFrames(1);
    EXPECT_TRUE(Gizmos::FrameCommands().empty());
}

TEST(OverlapTesterTest, RenderersInsideTakeItsMaterialAndKeepItAfterLeaving) {
    testing_support::TestWorld test;
    auto touched = std::make_shared<Material>("Standard", "Touched");
    auto makeTarget = [](const std::string& name, Vector3 at) -> MeshRenderer& {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        object.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::Cube);
        object.AddComponent<BoxCollider>();
        return object.AddComponent<MeshRenderer>();
    };
    // The probe is at the origin with radius 1. The cube centred at x = 1 reaches into that
    // sphere, and the one at x = 6 does not.
    MeshRenderer& near = makeTarget("Near", {1, 0, 0});
    MeshRenderer& far = makeTarget("Far", {6, 0, 0});
    auto& tester = GameObject::Create("Probe").AddComponent<debug::OverlapTester>();
    tester.material = touched;
    tester.sphereOverlapper.radius = 1.0f;
    test.RunFrames(1);
    EXPECT_EQ(near.sharedMaterial(), touched);
    EXPECT_NE(far.sharedMaterial(), touched);

    // Moved far from both cubes, which shows that the probe does not give back the earlier
    // material.
    tester.transform().SetPosition({20, 0, 0});
    test.RunFrames(1);
    EXPECT_EQ(near.sharedMaterial(), touched);
}

TEST(DebugLogTesterTest, ItAddsItsButtonAndLogsFiveMessagesOnEachTouch) {
    testing_support::TestWorld test;
    debug_test::OverlayScene overlay(test);
    input_test::TouchScene touch(test);
    auto& tester = GameObject::Create("Tester").AddComponent<debug::DebugLogTester>();
    test.RunFrames(1);
    ASSERT_EQ(tester.controlRef.id, 1);
    overlay.controls().buttonDict.at(tester.controlRef)->OnTap();
    EXPECT_TRUE(test.log().Contains("Hello from debug control!"));

    for (int touchCount = 0; touchCount < 2; ++touchCount) {
        test.Tap({540, 300});
        test.RunFrames(1);
    }
    std::vector<std::string> entries = overlay.Headlines();
    ASSERT_GE(entries.size(), 7u);
    EXPECT_EQ(overlay.Entries()[1].counter, "2");  // the regular log, merged
    EXPECT_TRUE(entries[5].starts_with("[Log] This is an unique log: "));
    EXPECT_NE(entries[5], entries[6]);
    EXPECT_EQ(test.log().Messages(LogType::Exception),
              (std::vector<std::string>{"This is an exception.", "This is an exception."}));

    Object::Destroy(tester.gameObject());
    test.RunFrames(1);
    EXPECT_TRUE(overlay.controls().buttonDict.empty());
}

TEST(DebugLogTesterTest, OutsideDevelopmentBuildsItGetsNoButtonAndStillLogs) {
    testing_support::TestWorld test;
    debug_test::OverlayScene overlay(test, false);
    input_test::TouchScene touch(test);
    auto& tester = GameObject::Create("Tester").AddComponent<debug::DebugLogTester>();
    test.RunFrames(1);
    EXPECT_EQ(tester.controlRef.id, 0);
    test.Tap({540, 300});
    EXPECT_EQ(test.log().CountContaining("This is a regular log."), 1);
    // Here the tester is destroyed while its handle has id 0 and no button belongs to it; this too
    // must go through without effect.
    Object::Destroy(tester.gameObject());
    test.RunFrames(1);
}

}  // namespace
