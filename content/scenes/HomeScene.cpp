#include "content/scenes/HomeScene.h"

#include "content/scenes/SceneParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace engine;

namespace {
constexpr int MENU_SORT_ORDER = 10;
}

void BuildHomeScene(Scene&) {
    BuildMainCamera();
    BuildSceneServices();
    GameObject& canvas = ui::MakeOverlayCanvas({.name = "MenuCanvas", .sortingOrder = MENU_SORT_ORDER});
    ui::MakeImage(canvas, {.name = "Background", .anchors = Anchors::Stretch(), .sprite = "background_home"});
    BuildGoldCounter(canvas.transform());
}

}  // namespace content
