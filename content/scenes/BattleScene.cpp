/*
 * Assembles the battle: first the camera, services and level objects, then the field, then three
 * overlay canvases stacked by sort order, and last the test widgets, the tutorial and the camera
 * hooks. Later steps use what earlier ones return: the camera rig needs the field's bullet camera
 * target, and the tutorial needs the field and the side buttons. The hooks join the camera code to
 * the round and HUD singletons through plain callbacks.
 */
#include "content/scenes/BattleScene.h"

#include "content/Assets.h"
#include "content/prefabs/Templates.h"
#include "content/scenes/ObjectBuilder.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/battle/BattleCameras.h"
#include "content/scenes/battle/BattleField.h"
#include "content/scenes/battle/BattleHud.h"
#include "content/scenes/battle/BattlePanels.h"
#include "content/scenes/battle/BattleTutorial.h"
#include "content/scenes/battle/RoundScreens.h"
#include "content/scenes/battle/SideScreens.h"
#include "content/scenes/battle/TestWidgets.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/level/BackgroundManager.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/battle/round/SectionManager.h"
#include "game/framework/camera/BattleHooks.h"
#include "game/framework/core/GameManager.h"

namespace content {

using namespace engine;

namespace {

constexpr int HUD_SORT_ORDER = 10;
// The side choice and the VS panel over the field and the HUD; the level's end over them all.
constexpr int OPENING_SORT_ORDER = 20;
constexpr int ENDING_SORT_ORDER = 30;
// The backdrop hangs far behind everything the cameras look at. It overfills the view and sits
// high, so that its ground lies under the whole field and its sky behind the top of the screen.
constexpr float BACKDROP_DISTANCE = 400.0f;
// Portrait, 9 to 16. Raised by 50, the 288 tall picture reaches from 94 below the camera's axis
// (50 - 144) to 194 above it (50 + 144).
const Vector2 BACKGROUND_SIZE{162.0f, 288.0f};
constexpr float BACKDROP_RAISE = 50.0f;

Ref<GameObject> BuildBackground(Transform& parent, const std::string& name, const std::string& sprite) {
    return objects::MakeSprite({.name = name,
                                .parent = &parent,
                                .active = false,
                                .sprite = sprite,
                                .size = BACKGROUND_SIZE,
                                .faceCamera = true})
        .gameObject();
}

// Parented to the camera, the backdrops keep their place in the view however it moves or turns.
// Both start inactive. The manager's list follows the order of the pushes, City at index 0 and
// Desert at 1, so swapping them changes what an index means.
void BuildBackgrounds(Camera& camera) {
    GameObject& backgrounds = objects::MakeObject({.name = "Backgrounds",
                                                   .parent = &camera.transform(),
                                                   .position = {0, BACKDROP_RAISE, BACKDROP_DISTANCE}});
    game::BackgroundManager& manager = backgrounds.AddComponent<game::BackgroundManager>();
    manager.backgrounds.push_back(BuildBackground(backgrounds.transform(), "City", "background_city"));
    manager.backgrounds.push_back(BuildBackground(backgrounds.transform(), "Desert", "background_desert"));
}

// Uses the same pose that the rig's field views take from BattleFieldView, so the rendering camera
// starts exactly where GameCam stands.
void PlaceFieldCamera(Camera& camera) {
    const FieldView view = BattleFieldView();
    camera.transform().SetPosition(view.position);
    camera.transform().SetEulerAngles(view.eulerAngles);
    camera.fieldOfView = view.fieldOfView;
}

// Both callbacks look up their singleton when they are called, not when they are set, and capture
// nothing, so they keep no pointer into an unloaded scene. While the instance is missing, the
// first returns null, which its caller has to expect, and the second does nothing.
void HookCameraRig() {
    game::BattleHooks::roundFinishedEvent = []() -> Event<>* {
        return game::SectionManager::instance ? &game::SectionManager::instance->RoundFinishedEvent : nullptr;
    };
    game::BattleHooks::openDragShootPanel = [] {
        if (game::GameplayUIInfoPanelController::instance)
            game::GameplayUIInfoPanelController::instance->OpenDragShootPanel();
    };
}

}  // namespace

void BuildBattleScene(Scene&) {
    // Bound before anything is built, so the lookup is in place for any later step that asks
    // Assets for a template.
    Assets::Get().BindTemplates(prefabs::FindTemplate);
    Camera& camera = BuildMainCamera();
    PlaceFieldCamera(camera);
    BuildSceneServices();
    GameObject::Create("GameManager").AddComponent<game::GameManager>();
    game::LevelStatusManager& levels =
        GameObject::Create("LevelStatusManager").AddComponent<game::LevelStatusManager>();
    levels.levelInfos = Assets::Get().LevelTable();
    BuildBackgrounds(camera);
    const BattleField field = BuildBattleField();
    // Has to follow BuildMainCamera, whose CameraBrain receives the default blend, and
    // BuildBattleField, which supplies the point the bullet camera follows.
    BuildCameraRig(camera, *field.bulletCamTarget);

    GameObject& hud = ui::MakeOverlayCanvas({.name = "HudCanvas", .sortingOrder = HUD_SORT_ORDER});
    BuildBattleHud(hud.transform());
    BuildPickPanels(hud.transform());
    BuildGoldCounter(hud.transform());
    GameObject& opening =
        ui::MakeOverlayCanvas({.name = "OpeningCanvas", .sortingOrder = OPENING_SORT_ORDER});
    const SideButtons sides = BuildSideScreens(opening.transform());
    GameObject& ending = ui::MakeOverlayCanvas({.name = "EndingCanvas", .sortingOrder = ENDING_SORT_ORDER});
    BuildRoundResultPanel(ending.transform());
    BuildLevelEndPopups(ending.transform());
    BuildBattleTestWidgets();
    BuildBattleTutorial(field, sides);
    HookCameraRig();
}

}  // namespace content
