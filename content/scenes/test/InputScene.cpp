/*
 * Sets up a test scene that shows touch input as text. It builds the stage and touch input, adds a
 * game manager on its own object, and puts a text inside a dark panel for the info component to
 * write to.
 */
#include "content/scenes/test/TestSceneParts.h"
#include "content/scenes/test/TestScenes.h"
#include "content/ui/UiBuilder.h"
#include "game/debug/testscenes/InputTestInfoCanvas.h"
#include "game/framework/core/GameManager.h"

namespace content {

using namespace engine;
using namespace test_scenes;

namespace {
const Color PANEL{0.0f, 0.0f, 0.0f, 0.55f};
}

void BuildInputScene(Scene&) {
    GameObject& canvas = BuildStage({.title = "Touch input", .hint = "Touch and drag anywhere"});
    BuildTouchInput(canvas);
    GameObject::Create("GameManager").AddComponent<game::GameManager>();

    // The panel is decoration behind the text, so it ignores raycasts and does not stand in the
    // way of touches.
    Image& panel = ui::MakeImage(canvas, {.name = "InfoPanel",
                                          .anchors = Anchors::Center(),
                                          .position = {0, -60},
                                          .size = {900, 880},
                                          .sprite = "panel_dark",
                                          .color = PANEL,
                                          .type = Image::Type::Sliced,
                                          .raycastTarget = false});
    // Stretched over the panel with a size of -80, which leaves a margin of 40 on every side: 820
    // by 800 inside a panel of 900 by 880.
    Text& info = ui::MakeText(panel, {.name = "InfoText",
                                      .anchors = Anchors::Stretch(),
                                      .size = {-80, -80},
                                      .fontSize = 44,
                                      .alignment = TextAnchor::UpperLeft});
    // This field takes the text's address.
    panel.gameObject().AddComponent<game::KaltoDebugUtils::InputTestInfoCanvas>().infoText = &info;
}

}  // namespace content
