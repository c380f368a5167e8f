#pragma once
// A gold display as a screen has it: an overlay canvas holding the counter, its icon (a picture
// with a label for flying amounts) and the count label.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/framework/resources/ResourceController.h"

namespace game_test {

inline constexpr const char* GOLD_SPRITE = "gold_coin";

// Builds the display under `parent` (a fresh overlay canvas when null); the counter's creation
// step runs when the outermost construction scope closes.
inline game::ResourceController& BuildGoldDisplay(int startingCount, engine::Transform* parent = nullptr) {
    using engine::GameObject;
    using engine::RectTransform;
    engine::World::Current().GetSystem<engine::SpriteRegistry>().Register(GOLD_SPRITE, {64, 64});
    engine::ConstructionScope scope;
    if (!parent) {
        GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        parent = &canvas.transform();
    }
    GameObject& display = GameObject::CreateWith<RectTransform>("GoldDisplay", parent);
    GameObject& icon = GameObject::CreateWith<RectTransform>("GoldIcon", &display.transform());
    static_cast<RectTransform&>(icon.transform()).SetSizeDelta({64, 64});
    static_cast<RectTransform&>(icon.transform()).SetAnchoredPosition({-120, 40});
    icon.AddComponent<engine::Image>().SetSprite(GOLD_SPRITE);
    GameObject::CreateWith<RectTransform>("FlyingAmount", &icon.transform())
        .AddComponent<engine::Text>()
        .text = "000";
    engine::Text& count =
        GameObject::CreateWith<RectTransform>("Count", &display.transform()).AddComponent<engine::Text>();

    game::ResourceController& controller = display.AddComponent<game::ResourceController>();
    controller.startingCount = startingCount;
    controller.resourceType = game::ResourceType::Gold;
    controller.resourceIcon = static_cast<RectTransform&>(icon.transform());
    controller.resourceCountText = count;
    return controller;
}

}  // namespace game_test
