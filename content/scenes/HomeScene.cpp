/*
 * Assembles the home screen: camera and services, the badge and unlock managers, then one overlay
 * canvas with the menu and its popups. The home parts are built into two full-screen rectangles,
 * and the tutorial comes last because it needs the menu bar and the Play button that earlier steps
 * return.
 */
#include "content/scenes/HomeScene.h"

#include "content/prefabs/HomeBadgePrefab.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/home/HomeParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "game/framework/indicators/IndicatorManager.h"
#include "game/framework/view/NotchSafeArea.h"
#include "game/home/troops/TroopUnlockManager.h"

namespace content {

using namespace engine;

namespace {
constexpr int MENU_SORT_ORDER = 10;
}

void BuildHomeScene(Scene&) {
    BuildMainCamera();
    BuildSceneServices();
    GameObject::Create("IndicatorManager").AddComponent<game::IndicatorManager>().notificationTemplate =
        HomeBadgePrefab();
    GameObject::Create("TroopUnlockManager").AddComponent<game::TroopUnlockManager>();

    GameObject& canvas = ui::MakeOverlayCanvas({.name = "MenuCanvas", .sortingOrder = MENU_SORT_ORDER});
    ui::MakeImage(canvas, {.name = "Background", .anchors = Anchors::Stretch(), .sprite = "background_home"});
    RectTransform& safeArea = ui::MakeRect(canvas, {.name = "SafeArea", .anchors = Anchors::Stretch()});
    // A sibling made after the safe area, so popups are drawn over the menu. They also stay
    // outside the NotchSafeArea, which is put on the menu's rectangle alone.
    RectTransform& popups = ui::MakeRect(canvas, {.name = "Popups", .anchors = Anchors::Stretch()});

    // The strip first: the bars are drawn over panels sliding in and out.
    engine::Button& play = home::BuildPanelStrip(safeArea);
    const home::MenuBar bar = home::BuildMenuBar(safeArea);
    home::BuildTopBar(safeArea);
    home::BuildProgressPopups(popups);
    home::BuildProfilePopups(popups);
    home::BuildHomeTutorial(bar, play);

    safeArea.gameObject().AddComponent<game::NotchSafeArea>();
}

}  // namespace content
