/*
 * Builds the popups for upgrading a troop, choosing one for the deck and announcing a new rank, in
 * that order under one parent. The builders share a pattern: create the popup with its panel, lay
 * out the widgets, then store the widgets in the popup component's fields. Texts and pictures that
 * depend on game data are left blank here and reached later through those fields. Small helpers
 * make the repeated pieces of the upgrade popup and return only the parts its component has to
 * change.
 */
#include <string>

#include "content/Assets.h"
#include "content/prefabs/HomeButtons.h"
#include "content/prefabs/HomeEffects.h"
#include "content/prefabs/HomeStyle.h"
#include "content/prefabs/TroopCardPrefab.h"
#include "content/scenes/home/HomeParts.h"
#include "content/ui/PopupBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticleEffect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/home/collection/TroopAssignPopup.h"
#include "game/home/leaderboard/NewRankingPopup.h"
#include "game/home/troops/TroopIconAnimation.h"
#include "game/home/troops/TroopUpgradePopup.h"

namespace content::home {

using namespace engine;

namespace {

const Color STAT_PLATE{0.9f, 0.92f, 0.97f, 1.0f};

// A labelled figure of the troop popup: icon, caption and value on a light plate.
Text& StatPlate(Image& panel, const std::string& name, const std::string& icon, const std::string& caption,
                Vector2 position) {
    // Offsets run from the plate's left edge: the icon is centred at 64 and 80 wide, so it ends at
    // 104; the texts start at 116 and end at 356, inside the plate's 380.
    Image& plate = ui::MakeImage(panel, {.name = name,
                                         .position = position,
                                         .size = {380, 130},
                                         .sprite = "panel_light",
                                         .color = STAT_PLATE,
                                         .type = Image::Type::Sliced,
                                         .raycastTarget = false});
    ui::MakeImage(plate, {.name = "Icon",
                          .anchors = Anchors::At(0.0f, 0.5f),
                          .position = {64, 0},
                          .size = {80, 80},
                          .sprite = icon,
                          .raycastTarget = false});
    ui::MakeText(plate, {.name = "Caption",
                         .anchors = Anchors::At(0.0f, 0.5f),
                         .pivot = {0.0f, 0.5f},
                         .position = {116, 24},
                         .size = {240, 44},
                         .text = caption,
                         .fontSize = 36,
                         .alignment = TextAnchor::MiddleLeft,
                         .color = TEXT_MUTED,
                         .wrapping = false});
    // Made without text and returned, so the caller can hand it to the popup; icon and caption are
    // fixed from here on.
    return ui::MakeText(plate, {.name = "Value",
                                .anchors = Anchors::At(0.0f, 0.5f),
                                .pivot = {0.0f, 0.5f},
                                .position = {116, -22},
                                .size = {240, 56},
                                .fontSize = 48,
                                .alignment = TextAnchor::MiddleLeft,
                                .color = TEXT_DARK,
                                .wrapping = false});
}

// The unit count a card of one rarity brings: the card's frame with "+N" on it.
Text& RarityCount(Image& panel, const std::string& name, const std::string& sprite, float x) {
    // Only the horizontal place varies, so cards made with different x values line up in one row.
    Image& card = ui::MakeImage(panel, {.name = name,
                                        .position = {x, 30},
                                        .size = {150, 180},
                                        .sprite = sprite,
                                        .type = Image::Type::Sliced,
                                        .raycastTarget = false});
    return ui::MakeText(card,
                        {.name = "Count", .anchors = Anchors::Stretch(), .fontSize = 60, .color = TEXT_DARK});
}

// Bundles what the popup needs from one showcase. The members are references to objects living in
// the scene, so the struct owns nothing and cannot be reassigned; it is meant to be read straight
// after building.
struct UnitView {
    Image& picture;
    Text& name;
    UIParticleEffect& levelUp;
};

// `side` prefixes the object names, which keeps the two showcases apart in the hierarchy, and `x`
// moves the stage and the name together.
UnitView UnitShowcase(Image& panel, const std::string& side, float x) {
    Image& stage = ui::MakeImage(panel, {.name = side + "Stage",
                                         .position = {x, 440},
                                         .size = {300, 300},
                                         .sprite = "circle",
                                         .color = {0.84f, 0.88f, 0.98f, 1.0f},
                                         .raycastTarget = false});
    // No sprite is set yet. preserveAspect keeps a portrait that is not square from being
    // distorted to fill the 270 by 270 box, which leaves a 15 unit rim of the stage around it.
    Image& picture = ui::MakeImage(
        stage, {.name = side + "Icon", .size = {270, 270}, .raycastTarget = false, .preserveAspect = true});
    picture.gameObject().AddComponent<game::TroopIconAnimation>();
    UIParticleEffect& levelUp = AddStarBurst(stage.gameObject(), {.count = 28});
    // A child of the panel, since it is wider than the stage. At x = 215 a width of 400 reaches
    // from 15 to 415, so the names of the two sides stay 30 apart.
    Text& name = ui::MakeText(panel, {.name = side + "Name",
                                      .position = {x, 240},
                                      .size = {400, 60},
                                      .fontSize = 44,
                                      .color = TEXT_DARK,
                                      .wrapping = false});
    return {picture, name, levelUp};
}

void BuildUpgradePopup(RectTransform& popups) {
    // `popup` is written through at the end of the function, so it has to refer to the component
    // in the scene and not to a copy. `panel` is the parent for the widgets.
    auto [popup, panel] = ui::MakePopup<game::TroopUpgradePopup>(
        popups, {.name = "TroopUpgradePopup", .panelSize = {940, 1440}});
    UnitView cop = UnitShowcase(panel, "Cop", -215);
    UnitView pro = UnitShowcase(panel, "Pro", 215);

    ui::MakeText(panel, {.name = "CardsCaption",
                         .position = {0, 170},
                         .size = {600, 50},
                         .text = "Units per card",
                         .fontSize = 36,
                         .color = TEXT_MUTED});
    // Cards 150 wide at a pitch of 200 leave gaps of 50, and the middle one sits on the panel's
    // centre line.
    Text& common = RarityCount(panel, "Common", "card_common", -200);
    Text& uncommon = RarityCount(panel, "Uncommon", "card_uncommon", 0);
    Text& rare = RarityCount(panel, "Rare", "card_rare", 200);

    // The four plates form a two by two grid. Each is 380 by 130, with centres 400 apart across
    // and 150 apart down, so the gap is 20 both ways; a change to the plate size needs new
    // positions here.
    Text& level = StatPlate(panel, "Level", "icon_star", "Level", {-200, -150});
    Text& turns = StatPlate(panel, "Cooldown", "icon_clock", "Cooldown", {200, -150});
    Text& damage = StatPlate(panel, "Damage", "icon_medal", "Damage", {-200, -300});
    Text& health = StatPlate(panel, "Health", "icon_heart", "Health", {200, -300});

    // The button has no label of its own, because it carries two texts: a fixed caption on the
    // left and the cost on the right. Each is 300 wide and inset by 50, so on a width of 700 they
    // meet at 350 without overlapping.
    Button& upgrade = ui::MakeButton(panel, {.name = "UpgradeButton",
                                             .anchors = Anchors::Bottom(),
                                             .position = {0, 140},
                                             .size = {700, 170},
                                             .sprite = "button_green"});
    ui::MakeText(upgrade, {.name = "Caption",
                           .anchors = Anchors::At(0.0f, 0.5f),
                           .pivot = {0.0f, 0.5f},
                           .position = {50, 6},
                           .size = {300, 90},
                           .text = "Upgrade",
                           .fontSize = 54,
                           .alignment = TextAnchor::MiddleLeft,
                           .wrapping = false});
    Text& cost = ui::MakeText(upgrade, {.name = "Cost",
                                        .anchors = Anchors::At(1.0f, 0.5f),
                                        .pivot = {1.0f, 0.5f},
                                        .position = {-50, 6},
                                        .size = {300, 90},
                                        .fontSize = 58,
                                        .alignment = TextAnchor::MiddleRight,
                                        .color = GOLD_TEXT,
                                        .wrapping = false});
    AddPressFeedback(upgrade, game::HapticManager::Haptic::Medium);

    // The field names do not always match the widgets' names: turnText receives the Cooldown value
    // and hpText the Health value. A widget that is built but not stored here keeps its blank
    // content, as the popup has no other link to it from this function.
    popup.copNameText = cop.name;
    popup.proNameText = pro.name;
    popup.upgradeButton = upgrade;
    popup.copIcon = cop.picture;
    popup.proIcon = pro.picture;
    popup.levelText = level;
    popup.damageText = damage;
    popup.hpText = health;
    popup.turnText = turns;
    popup.costText = cost;
    popup.copLevelUp = cop.levelUp;
    popup.proLevelUp = pro.levelUp;
    popup.commonText = common;
    popup.uncommenText = uncommon;
    popup.rareText = rare;
}

// Prepares an empty scrolling list; the cards are not made here, the popup gets the database, the
// card template and the parent for them.
void BuildAssignPopup(RectTransform& popups) {
    auto [popup, panel] = ui::MakePopup<game::TroopAssignPopup>(
        popups, {.name = "TroopAssignPopup", .panelSize = {940, 1400}, .title = "Choose a Troop"});
    // Fully transparent, but raycastTarget is not switched off as it is on the decorative images,
    // so a drag that begins between two cards can still scroll the list.
    Image& view = ui::MakeImage(
        panel, {.name = "List", .anchors = Anchors::Stretch(), .sprite = "white", .color = {0, 0, 0, 0}});
    ui::RectOf(view).SetOffsetMin({40, 40});
    ui::RectOf(view).SetOffsetMax({-40, -170});
    view.gameObject().AddComponent<RectMask2D>();
    // The pivot on the top edge makes the holder grow downwards as cards are added, so the first
    // card stays at the top of the view.
    RectTransform& holder = ui::MakeRect(
        view, {.name = "Cards", .anchors = Anchors::StretchWidthAt(1.0f), .pivot = {0.5f, 1.0f}});
    // With size control and forced expansion off, the group only positions the cards, centred and
    // 20 apart, and they keep the size their template gives them.
    auto& column = holder.gameObject().AddComponent<VerticalLayoutGroup>();
    column.spacing = 20.0f;
    column.childAlignment = TextAnchor::UpperCenter;
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    // Takes the holder's height from the layout group, so it follows the number of cards: three
    // cards 200 high would give 3 * 200 + 2 * 20 = 640. Without it the scroll rect would not know
    // how far the content reaches.
    holder.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = holder;
    scroll.horizontal = false;

    popup.characterDatabaseSO = &Assets::Get().TroopDatabase();
    popup.troopCard = TroopListCardPrefab();
    popup.parentHolder = holder;
}

void BuildNewRankingPopup(RectTransform& popups) {
    auto [popup, panel] = ui::MakePopup<game::NewRankingPopup>(
        popups, {.name = "NewRankingPopup", .panelSize = {820, 860}, .title = "New Rank!"});
    ui::MakeImage(panel, {.name = "Trophy",
                          .position = {0, 120},
                          .size = {260, 260},
                          .sprite = "icon_trophy",
                          .raycastTarget = false});
    ui::MakeText(panel, {.name = "Caption",
                         .position = {0, -60},
                         .size = {600, 60},
                         .text = "You climbed to rank",
                         .fontSize = 40,
                         .color = TEXT_MUTED});
    // Continues the caption's sentence with the number alone, so it stays blank until the popup
    // has a rank to show.
    Text& rank = ui::MakeText(panel, {.name = "Rank",
                                      .position = {0, -160},
                                      .size = {500, 140},
                                      .fontSize = 120,
                                      .color = TEXT_DARK,
                                      .wrapping = false});
    Button& ok = ui::MakeButton(panel, {.name = "OkButton",
                                        .anchors = Anchors::Bottom(),
                                        .position = {0, 110},
                                        .size = {420, 150},
                                        .sprite = "button_green",
                                        .label = "Great!",
                                        .fontSize = 60});
    // No click handler is attached in this function; closing is left to this component on the
    // button.
    ok.gameObject().AddComponent<game::PopupHider>();
    AddPressFeedback(ok);
    popup.rankingText = rank;
}

}  // namespace

// Popups made later are later siblings and draw above earlier ones, so the new-rank popup comes
// out on top if several are open.
void BuildProgressPopups(RectTransform& popups) {
    BuildUpgradePopup(popups);
    BuildAssignPopup(popups);
    BuildNewRankingPopup(popups);
}

}  // namespace content::home
