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
    object.transform().SetPosition({0, 12, -16});
    object.transform().SetEulerAngles({35, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraBrain>();
    return camera;
}

void BuildSceneServices() {
    GameObject& events = CreateEventSystem();
    events.AddComponent<game::EventSystemDeduplicator>();
    GameObject::Create("PopupManager").AddComponent<game::PopupManager>();
    GameObject::Create("GlobalAudioManager").AddComponent<game::GlobalAudioManager>();
}

void BuildGoldCounter(Transform& canvas) {
    RectTransform& managerRect = CreateRect("ResourceManager", canvas, Anchors::Stretch());
    game::ResourceManager& manager = managerRect.gameObject().AddComponent<game::ResourceManager>();

    Image& bar = CreateImage("GoldDisplay", manager.transform(), Anchors::At(0.5f, 1.0f), {0, -90},
                             {360, 100}, "panel_dark", BAR_BACKGROUND);
    bar.type = Image::Type::Sliced;
    Image& icon =
        CreateImage("GoldIcon", bar.transform(), Anchors::At(0.0f, 0.5f), {60, 0}, {84, 84}, "icon_gold");
    icon.raycastTarget = false;
    Text& count = CreateText("GoldCount", bar.transform(), Anchors::Stretch(), {50, 0}, {-120, 0}, "0", 56,
                             TextAnchor::MiddleCenter, GOLD_TEXT);

    game::ResourceController& gold = bar.gameObject().AddComponent<game::ResourceController>();
    gold.resourceType = game::ResourceType::Gold;
    gold.startingCount = STARTING_GOLD;
    gold.resourceIcon = static_cast<RectTransform*>(&icon.transform());
    gold.resourceCountText = &count;
}

}  // namespace content
