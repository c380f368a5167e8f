/*
 * Sets up a test scene for gizmo drawing: a ground and one tester object with two child objects as
 * markers. Touch input is left out, since nothing here is steered.
 */
#include "content/scenes/ObjectBuilder.h"
#include "content/scenes/test/TestSceneParts.h"
#include "content/scenes/test/TestScenes.h"
#include "game/debug/testscenes/GizmoTester.h"

namespace content {

using namespace engine;
using namespace test_scenes;

namespace {
const Color GROUND{0.22f, 0.25f, 0.32f, 1.0f};
}

void BuildGizmoScene(Scene&) {
    BuildStage({.title = "Gizmos", .hint = "Drawn in development builds only"});
    MakeGround(GROUND, 1.0f, {9, 7});

    // The markers below are its children, so this turn of 30 degrees about the vertical axis
    // carries them along, and their positions are relative to it.
    GameObject& tester =
        objects::MakeObject({.name = "GizmoTester", .position = {0, 0, 0}, .eulerAngles = {0, 30, 0}});
    objects::MakeObject({.name = "From", .parent = &tester.transform(), .position = {-2.5f, 0, 2}});
    objects::MakeObject({.name = "To", .parent = &tester.transform(), .position = {3, 0, 2.5f}});

    auto& gizmos = tester.AddComponent<game::KaltoDebugUtils::GizmoTester>();
    gizmos.height = 4.0f;
    gizmos.gizmoMesh = game::GizmoMesh::Prism;
    gizmos.resolution = 40;
    gizmos.radius = 1.5f;
}

}  // namespace content
