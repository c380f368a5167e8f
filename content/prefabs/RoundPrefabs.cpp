/*
 * Builds two small UI templates, each by a fill function run on a root that MakeRectRoot creates
 * as a RectTransform, which the fill functions need to set a size. The stone is a single image;
 * the reward display is a pill with an icon and an amount, both handed to the ExpDisplayer on its
 * root.
 */
#include "content/prefabs/RoundPrefabs.h"

#include <memory>

#include "content/prefabs/BattleScreenStyle.h"
#include "content/ui/UiBuilder.h"
#include "game/battle/popups/ExpDisplayer.h"

namespace content::prefabs {

using namespace engine;

namespace {

std::unique_ptr<Transform> MakeRectRoot() {
    return std::make_unique<RectTransform>();
}

void FillStone(GameObject& root) {
    ui::RectOf(root).SetSizeDelta({72, 72});
    Image& stone = root.AddComponent<Image>();
    stone.SetSprite("icon_stone");
    stone.raycastTarget = false;
}

void FillRewardDisplay(GameObject& root) {
    ui::RectOf(root).SetSizeDelta({420, 130});
    Image& pill = root.AddComponent<Image>();
    pill.SetSprite("panel_dark");
    pill.type = Image::Type::Sliced;
    pill.color = battle::PANEL_SHADE;
    pill.raycastTarget = false;
    // No sprite is set here; the display holds the image and so can be given the icon of any
    // reward.
    Image& icon = ui::MakeImage(root, {.name = "Icon",
                                       .anchors = Anchors::At(0.0f, 0.5f),
                                       .position = {80, 0},
                                       .size = {100, 100},
                                       .raycastTarget = false,
                                       .preserveAspect = true});
    // The text is 420 - 150 = 270 wide and moved 60 right, so it runs from 135 to 405 and clears
    // the icon, which ends at 130.
    Text& amount = ui::MakeText(root, {.name = "Amount",
                                       .anchors = Anchors::Stretch(),
                                       .position = {60, 0},
                                       .size = {-150, 0},
                                       .text = "0",
                                       .fontSize = 72,
                                       .color = battle::GOLD_TEXT});
    game::ExpDisplayer& display = root.AddComponent<game::ExpDisplayer>();
    display.icon = &icon;
    display.amount = &amount;
}

}  // namespace

Prefab StonePrefab() {
    return Prefab("Stone", FillStone, MakeRectRoot);
}

Prefab RewardDisplayPrefab() {
    return Prefab("RewardDisplay", FillRewardDisplay, MakeRectRoot);
}

}  // namespace content::prefabs
