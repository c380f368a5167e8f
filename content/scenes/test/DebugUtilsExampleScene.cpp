/*
 * Sets up a test scene for the debug log overlay, with a touch input canvas, an on-screen
 * instruction text and one object that carries the log tester. The builder only assembles these
 * parts and logs nothing itself.
 */
#include "content/scenes/test/TestSceneParts.h"
#include "content/scenes/test/TestScenes.h"
#include "content/ui/UiBuilder.h"
#include "game/debug/testscenes/DebugLogTester.h"

namespace content {

using namespace engine;
using namespace test_scenes;

void BuildDebugUtilsExampleScene(Scene&) {
    GameObject& canvas =
        BuildStage({.title = "Debug overlay", .hint = "Touch to log five messages; open Debug to read them"});
    BuildTouchInput(canvas);
    ui::MakeText(canvas, {.name = "Instructions",
                          .anchors = Anchors::Center(),
                          .size = {900, 400},
                          .text = "Every touch logs a message of each severity.\n"
                                  "The Controls tab holds the \"Log Tester\" button.",
                          .fontSize = 44});
    // The tester needs no reference to the canvas or text, so it stands on an object of its own.
    GameObject::Create("DebugLogTester").AddComponent<game::KaltoDebugUtils::DebugLogTester>();
}

}  // namespace content
