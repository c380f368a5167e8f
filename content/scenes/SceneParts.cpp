/*
 * Builds the pieces scenes share: the rendering camera with its brain, the service objects and the
 * gold counter. The functions are independent of each other and return only what a caller must go
 * on with. Each call creates new objects, so a scene calls each at most once.
 */
#include "content/scenes/SceneParts.h"

#include "content/ui/UiBuilder.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/audio/GlobalAudioManager.h"
#include "game/framework/core/EventSystemDeduplicator.h"
#include "game/framework/resources/ResourceController.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/ui/PopupManager.h"

namespace content {

using namespace engine;

namespace {
const Color GOLD_TEXT{1.0f, 0.88f, 0.35f, 1.0f};
const Color BAR_BACKGROUND{0.0f, 0.0f, 0.0f, 0.45f};
}  // namespace

Camera& BuildMainCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    // A default view: from 12 up and pitched down 35 degrees, the axis meets the ground about 17
    // units ahead, near z = 1. The battle scene replaces this pose with its field view.
    object.transform().SetPosition({0, 12, -16});
    object.transform().SetEulerAngles({35, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    // The battle's camera rig looks for this brain on the camera's object to set its blend;
    // without it the blend is skipped.
    object.AddComponent<CameraBrain>();
    return camera;
}

void BuildSceneServices() {
    GameObject& events = ui::MakeEventSystem();
    events.AddComponent<game::EventSystemDeduplicator>();
    GameObject::Create("PopupManager").AddComponent<game::PopupManager>();
    GameObject::Create("GlobalAudioManager").AddComponent<game::GlobalAudioManager>();
}

void BuildGoldCounter(Transform& canvas) {
    // The manager's rectangle fills the canvas, so the bar anchored to its top hangs from the top
    // of the canvas.
    RectTransform& managerRect =
        ui::MakeRect(canvas, {.name = "ResourceManager", .anchors = Anchors::Stretch()});
    game::ResourceManager& manager = managerRect.gameObject().AddComponent<game::ResourceManager>();

    Image& bar = ui::MakeImage(manager, {.name = "GoldDisplay",
                                         .anchors = Anchors::Top(),
                                         .position = {0, -90},
                                         .size = {360, 100},
                                         .sprite = "panel_dark",
                                         .color = BAR_BACKGROUND,
                                         .type = Image::Type::Sliced});
    Image& icon = ui::MakeImage(bar, {.name = "GoldIcon",
                                      .anchors = Anchors::At(0.0f, 0.5f),
                                      .position = {60, 0},
                                      .size = {84, 84},
                                      .sprite = "icon_gold",
                                      .raycastTarget = false});
    // Stretched over the bar but 120 narrower, so 240 of its 360 wide, and moved 50 to the right.
    // This leaves the left end free for the icon.
    Text& count = ui::MakeText(bar, {.name = "GoldCount",
                                     .anchors = Anchors::Stretch(),
                                     .position = {50, 0},
                                     .size = {-120, 0},
                                     .text = "0",
                                     .fontSize = 56,
                                     .color = GOLD_TEXT});

    // The controller sits on the bar itself and is given the icon's rectangle and the text. Its
    // resource type makes this counter the gold one.
    game::ResourceController& gold = bar.gameObject().AddComponent<game::ResourceController>();
    gold.resourceType = game::ResourceType::Gold;
    gold.startingCount = STARTING_GOLD;
    gold.resourceIcon = &ui::RectOf(icon);
    gold.resourceCountText = &count;
}

}  // namespace content
