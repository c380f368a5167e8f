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
    GameObject& canvas = CreateOverlayCanvas("MenuCanvas", MENU_SORT_ORDER);
    CreateImage("Background", canvas.transform(), Anchors::Stretch(), {0, 0}, {0, 0}, "background_home");
    BuildGoldCounter(canvas.transform());
}

}  // namespace content
