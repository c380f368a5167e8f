#include "content/scenes/BattleScene.h"

#include "content/Assets.h"
#include "content/scenes/ObjectBuilder.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "game/battle/level/BackgroundManager.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/framework/core/GameManager.h"

namespace content {

using namespace engine;

namespace {

constexpr int HUD_SORT_ORDER = 10;
const Vector2 BACKGROUND_SIZE{54.0f, 96.0f};

Ref<GameObject> BuildBackground(Transform& parent, const std::string& name, const std::string& sprite) {
    return objects::MakeSprite({.name = name,
                                .parent = &parent,
                                .position = {0, 0, 40},
                                .active = false,
                                .sprite = sprite,
                                .size = BACKGROUND_SIZE,
                                .faceCamera = true})
        .gameObject();
}

}  // namespace

void BuildBattleScene(Scene&) {
    BuildMainCamera();
    BuildSceneServices();
    GameObject::Create("GameManager").AddComponent<game::GameManager>();
    game::LevelStatusManager& levels =
        GameObject::Create("LevelStatusManager").AddComponent<game::LevelStatusManager>();
    levels.levelInfos = Assets::Get().LevelTable();

    GameObject& backgrounds = GameObject::Create("Backgrounds");
    game::BackgroundManager& backgroundManager = backgrounds.AddComponent<game::BackgroundManager>();
    backgroundManager.backgrounds.push_back(
        BuildBackground(backgrounds.transform(), "City", "background_city"));
    backgroundManager.backgrounds.push_back(
        BuildBackground(backgrounds.transform(), "Desert", "background_desert"));

    GameObject& hud = ui::MakeOverlayCanvas({.name = "HudCanvas", .sortingOrder = HUD_SORT_ORDER});
    BuildGoldCounter(hud.transform());
}

}  // namespace content
