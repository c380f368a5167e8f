/*
 * Builds two card templates that show a troop as a pair of unit kinds, both ending in the same
 * TroopDisplayer. Each template pairs a fill function with a root that already has a
 * RectTransform. The fill functions create the pictures, names, level pill and tick first, and
 * AddDisplay then hands them to the display, so the parts must exist before it runs. The deck card
 * reuses FillTroopCard and puts a remove button and its handler on top, while the list row lays
 * the same kinds of parts out sideways.
 */
#include "content/prefabs/TroopCardPrefab.h"

#include <memory>

#include "content/prefabs/HomeButtons.h"
#include "content/prefabs/HomeStyle.h"
#include "engine/ui/LayoutElement.h"
#include "game/home/collection/TroopAssingHandler.h"
#include "game/home/collection/TroopDisplayer.h"
#include "game/home/collection/TroopInteractionHandler.h"

namespace content {

using namespace engine;
using home::TEXT_DARK;

namespace {

// The fill functions work on the root through ui::RectOf or parent interface parts to it, so it
// must be a RectTransform and not a plain Transform.
std::unique_ptr<Transform> MakeRectRoot() {
    return std::make_unique<RectTransform>();
}

// No sprite is set here. The picture ignores the pointer, so a tap on it goes to the card's
// button.
Image& UnitPicture(ui::Parent parent, const std::string& name, Vector2 position, float size) {
    return ui::MakeImage(parent, {.name = name,
                                  .position = position,
                                  .size = {size, size},
                                  .raycastTarget = false,
                                  .preserveAspect = true});
}

// The width is relative to the parent because the anchors stretch: on a card 300 wide, -28 leaves
// a name 272 wide.
Text& UnitName(ui::Parent parent, const std::string& name, float fromBottom) {
    return ui::MakeText(parent, {.name = name,
                                 .anchors = Anchors::StretchWidthAt(0.0f),
                                 .position = {0, fromBottom},
                                 .size = {-28, 44},
                                 .fontSize = 36,
                                 .color = TEXT_DARK,
                                 .wrapping = false});
}

// The level pill; its object is the card's level background.
Text& LevelPill(ui::Parent parent, Anchors anchors, Vector2 position) {
    Image& pill = ui::MakeImage(parent, {.name = "LevelBG",
                                         .anchors = anchors,
                                         .position = position,
                                         .size = {150, 60},
                                         .sprite = "panel_dark",
                                         .type = Image::Type::Sliced,
                                         .raycastTarget = false});
    // Must stay a direct child of the pill, since AddDisplay finds the pill as this text's parent.
    return ui::MakeText(pill, {.name = "Level", .anchors = Anchors::Stretch(), .fontSize = 36});
}

// Starts inactive, so a card shows no tick until its object is switched on.
GameObject& CheckMark(ui::Parent parent, Anchors anchors, Vector2 position) {
    return ui::MakeImage(parent, {.name = "Check",
                                  .anchors = anchors,
                                  .position = position,
                                  .size = {64, 64},
                                  .active = false,
                                  .sprite = "icon_check",
                                  .raycastTarget = false})
        .gameObject();
}

// What a card shows, handed to its display in one place.
struct CardParts {
    // The callers fill this by position. Swapping two images or two texts still compiles and shows
    // the wrong kind, so keep the order in step with both callers.
    Button& button;
    Image& copIcon;
    Image& proIcon;
    Text& copName;
    Text& proName;
    Text& level;
    GameObject& check;
};

game::TroopDisplayer& AddDisplay(GameObject& root, const CardParts& parts) {
    auto& card = root.AddComponent<game::TroopDisplayer>();
    card.button = parts.button;
    card.copIcon = parts.copIcon;
    card.proIcon = parts.proIcon;
    card.copNameText = parts.copName;
    card.proNameText = parts.proName;
    card.levelText = parts.level;
    card.levelBG = parts.level.transform().parent()->gameObject();
    card.checkIcon = parts.check;
    return card;
}

void FillDeckCard(GameObject& root) {
    RectTransform& rect = ui::RectOf(root);
    // Anchors at the parent's corners with no size delta make the card take its slot's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    game::TroopDisplayer& card = FillTroopCard(root);
    // Shares the top right corner with the tick. Its centre is 34 inside both edges and it is 100
    // wide, so it reaches 16 past the card.
    Button& remove = ui::MakeButton(root, {.name = "Remove",
                                           .anchors = Anchors::At(1.0f, 1.0f),
                                           .position = {-34, -34},
                                           .size = {100, 100},
                                           .sprite = "button_red"});
    ui::MakeImage(remove, {.name = "Icon", .size = {64, 64}, .sprite = "icon_close", .raycastTarget = false});
    // Folded by scale while the object stays active; it shows once something scales it up.
    remove.transform().SetLocalScale(Vector3(0.0f));
    AddPressFeedback(remove);

    auto& handler = root.AddComponent<game::TroopInteractionHandler>();
    handler.troopDisplayer = card;
    handler.removeButton = remove;
}

void FillListCard(GameObject& root) {
    RectTransform& rect = ui::RectOf(root);
    rect.SetSizeDelta(home::TROOP_ROW_SIZE);
    // A layout group takes the row's height from this element, so it repeats the height of the
    // rectangle above.
    root.AddComponent<LayoutElement>().SetPreferredHeight(home::TROOP_ROW_SIZE.y);
    Image& background = root.AddComponent<Image>();
    background.SetSprite("panel_light");
    background.type = Image::Type::Sliced;
    Button& button = root.AddComponent<Button>();
    AddPressFeedback(button);

    // Measured from the row's middle: this picture spans -400 to -280 and the next -280 to -160,
    // so they meet without overlapping. The names start at -140.
    Image& cop = UnitPicture(root, "CopIcon", {-340, 0}, 120);
    Image& pro = UnitPicture(root, "ProIcon", {-220, 0}, 120);
    Text& copName = ui::MakeText(root, {.name = "CopName",
                                        .position = {10, 26},
                                        .size = {300, 46},
                                        .fontSize = 36,
                                        .alignment = TextAnchor::MiddleLeft,
                                        .color = TEXT_DARK,
                                        .wrapping = false});
    Text& proName = ui::MakeText(root, {.name = "ProName",
                                        .position = {10, -26},
                                        .size = {300, 46},
                                        .fontSize = 36,
                                        .alignment = TextAnchor::MiddleLeft,
                                        .color = TEXT_DARK,
                                        .wrapping = false});
    // The pill and tick hang on the right edge. The tick covers 16 to 80 from it and the pill 85
    // to 235, which leaves 5 between them.
    Text& level = LevelPill(root, Anchors::At(1.0f, 0.5f), {-160, 0});
    GameObject& check = CheckMark(root, Anchors::At(1.0f, 0.5f), {-48, 0});

    AddDisplay(root, {button, cop, pro, copName, proName, level, check});
    root.AddComponent<game::TroopAssingHandler>();
}

}  // namespace

// The image on the root catches the taps for the button, as the pictures, pill and tick let the
// pointer through.
game::TroopDisplayer& FillTroopCard(GameObject& root) {
    Image& background = root.AddComponent<Image>();
    background.SetSprite("card_common");
    background.type = Image::Type::Sliced;
    Button& button = root.AddComponent<Button>();
    AddPressFeedback(button);

    Text& level = LevelPill(root, Anchors::Top(), {0, -44});
    // Each picture is 132 wide and sits 66 from the middle, so the two meet exactly at the card's
    // centre line.
    Image& cop = UnitPicture(root, "CopIcon", {-66, 28}, 132);
    Image& pro = UnitPicture(root, "ProIcon", {66, 28}, 132);
    // The names are 44 high and 44 apart, so raising the height alone would make them overlap.
    Text& copName = UnitName(root, "CopName", 104);
    Text& proName = UnitName(root, "ProName", 60);
    GameObject& check = CheckMark(root, Anchors::At(1.0f, 1.0f), {-34, -40});

    return AddDisplay(root, {button, cop, pro, copName, proName, level, check});
}

Prefab TroopDeckCardPrefab() {
    return Prefab("TroopDeckCard", FillDeckCard, MakeRectRoot);
}

// Unlike the deck card, the row sets its own size and does not stretch to its parent.
Prefab TroopListCardPrefab() {
    return Prefab("TroopListCard", FillListCard, MakeRectRoot);
}

}  // namespace content
