/*
 * Builds the home screen's two bars: the menu buttons along the bottom and the profile, gold and
 * settings controls along the top. BuildMenuBar makes a row under a layout group, fills it through
 * BuildMenuButton and returns references to the buttons and their selector, while BuildTopBar
 * wires its popup openers itself. A menu button is built in its unselected look, and its
 * controller gets the sizes, sprites and colours for both states. The row's width and height are
 * tied to those selected sizes, so the constants have to change together.
 */
#include <string>

#include "content/prefabs/HomeButtons.h"
#include "content/prefabs/HomeStyle.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/home/HomeParts.h"
#include "engine/tween/Ease.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/home/menu/MenuButtonController.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "game/home/profile/SettingsPopupOpener.h"
#include "game/home/profile/UserInfoPopupOpener.h"

namespace content::home {

using namespace engine;

namespace {

// One selected button and two at rest take 420 + 2 * 300 + 2 * 12 = 1044. On a 1080-wide safe area
// the row has 1080 - 24 = 1056, so 12 are left, and widening a button soon overflows it.
constexpr float BUTTON_REST_WIDTH = 300.0f;
constexpr float BUTTON_REST_HEIGHT = 170.0f;
constexpr float BUTTON_SELECTED_WIDTH = 420.0f;
constexpr float BUTTON_SELECTED_HEIGHT = 236.0f;
constexpr float ICON_SELECTED_HEIGHT = 26.0f;
constexpr float ICON_SELECTED_SCALE = 1.3f;
// Used for the button as built and again as the controller's passive colour, so a button looks the
// same before its first selection as after losing one.
const Color PASSIVE_TINT{0.82f, 0.86f, 0.96f, 1.0f};

// The values in which the three menu buttons differ; everything else about them is shared in
// BuildMenuButton.
struct MenuButtonDef {
    game::MenuType menu = game::MenuType::Troop;
    std::string name;
    std::string icon;
    std::string label;
};

// Builds a button at its rest size and gives its controller what it needs to switch looks. The
// controller refers to the icon, the label and the background made here, so these parts must exist
// before its fields are set.
Button& BuildMenuButton(RectTransform& row, const MenuButtonDef& def) {
    Button& button = ui::MakeButton(row, {.name = def.name,
                                          .size = {BUTTON_REST_WIDTH, BUTTON_REST_HEIGHT},
                                          .sprite = "button_blue",
                                          .color = PASSIVE_TINT});
    // The row's layout controls its children's widths and reads them from this element. Setting
    // the rect's width alone would not last, because the next layout pass overwrites it.
    button.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(BUTTON_REST_WIDTH);
    Image& icon = ui::MakeImage(
        button, {.name = "Icon", .size = {112, 112}, .sprite = def.icon, .raycastTarget = false});
    Text& label = ui::MakeText(button, {.name = "Highlight",
                                        .anchors = Anchors::StretchWidthAt(0.0f),
                                        .position = {0, 42},
                                        .size = {0, 50},
                                        .text = def.label,
                                        .fontSize = 38,
                                        .color = TEXT_DARK,
                                        .wrapping = false});
    AddPressFeedback(button);

    auto& controller = button.gameObject().AddComponent<game::MenuButtonController>();
    controller.menuType = def.menu;
    controller.targetButtonWidth = BUTTON_SELECTED_WIDTH;
    controller.targetButtonHeight = BUTTON_SELECTED_HEIGHT;
    // The background settles in 0.25 s and the icon takes 0.35 s, so if both start together the
    // icon comes to rest 0.1 s later. OutBack runs a little past its target before it settles.
    controller.buttonAnimationTime = 0.25f;
    controller.buttonEaseType = Ease::OutBack;
    controller.targetIconHeight = ICON_SELECTED_HEIGHT;
    controller.targetIconSize = ICON_SELECTED_SCALE;
    controller.iconAnimationTime = 0.35f;
    controller.iconEaseType = Ease::OutBack;
    controller.highlight = label.gameObject();
    controller.assignedIcon = icon;
    controller.bg = button.GetComponent<Image>();
    // The passive sprite repeats the one the button was built with. If one is changed without the
    // other, the button's look jumps the first time it turns passive.
    controller.activeBG = Sprite("button_yellow");
    controller.passiveBG = Sprite("button_blue");
    controller.activeColor = Color::WHITE;
    controller.passiveColor = PASSIVE_TINT;
    return button;
}

}  // namespace

MenuBar BuildMenuBar(RectTransform& safeArea) {
    RectTransform& bar = ui::MakeRect(safeArea, {.name = "MenuBar",
                                                 .anchors = Anchors::StretchWidthAt(0.0f),
                                                 .pivot = {0.5f, 0.0f},
                                                 .size = {0, MENU_BAR_HEIGHT}});
    // The plate starts 40 below the safe area's edge, which covers part of the strip under it, and
    // is 20 wider than the bar on both sides. Its top is at 230 - 40 = 190. A button at rest ends
    // at 14 + 170 = 184, inside the plate, while a selected one reaches 14 + 236 = 250 and stands
    // out by 60.
    ui::MakeImage(bar, {.name = "Plate",
                        .anchors = Anchors::StretchWidthAt(0.0f),
                        .pivot = {0.5f, 0.0f},
                        .position = {0, -40},
                        .size = {40, 230},
                        .sprite = "panel_dark",
                        .type = Image::Type::Sliced});
    // Exactly as high as a selected button. The plate is a child of the bar and not of this row,
    // because the layout group would otherwise line it up among the buttons.
    RectTransform& row = ui::MakeRect(bar, {.name = "Buttons",
                                            .anchors = Anchors::StretchWidthAt(0.0f),
                                            .pivot = {0.5f, 0.0f},
                                            .position = {0, 14},
                                            .size = {-24, BUTTON_SELECTED_HEIGHT}});
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Lower alignment keeps the buttons on a common base, so a selected one grows upwards only.
    layout.childAlignment = TextAnchor::LowerCenter;
    layout.spacing = 12.0f;
    layout.childControlWidth = true;
    // Height stays with the button itself, so its controller can animate it without the layout
    // resetting it; width goes through the layout so that the neighbours move aside.
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;

    MenuBar built;
    // Creation order is the order on screen from left to right, which puts the battle button in
    // the middle.
    built.troop = &BuildMenuButton(
        row,
        {.menu = game::MenuType::Troop, .name = "TroopMenuButton", .icon = "icon_deck", .label = "Troops"});
    built.play = &BuildMenuButton(
        row,
        {.menu = game::MenuType::Play, .name = "PlayMenuButton", .icon = "icon_play", .label = "Battle"});
    built.leaderboard = &BuildMenuButton(row, {.menu = game::MenuType::Leaderboard,
                                               .name = "LeaderboardMenuButton",
                                               .icon = "icon_trophy",
                                               .label = "Ranking"});

    auto& selector = bar.gameObject().AddComponent<game::MenuSelectorManager>();
    // Play is the menu that counts as current when the home screen opens.
    selector.currentMenu = game::MenuType::Play;
    selector.holder = row.gameObject();
    built.selector = &selector;
    return built;
}

// The two buttons hang from opposite top corners, both centred 92 down and 124 high, so they span
// 30 to 154 and line up. The profile button runs from 16 to 356 from the left edge, and the
// settings button from 26 to 150 from the right.
void BuildTopBar(RectTransform& safeArea) {
    Button& profile = ui::MakeButton(safeArea, {.name = "ProfileButton",
                                                .anchors = Anchors::At(0.0f, 1.0f),
                                                .position = {186, -92},
                                                .size = {340, 124},
                                                .sprite = "button_blue"});
    ui::MakeImage(profile, {.name = "Icon",
                            .anchors = Anchors::At(0.0f, 0.5f),
                            .position = {58, 4},
                            .size = {84, 84},
                            .sprite = "icon_user",
                            .raycastTarget = false});
    // In the 340-wide button the label is 340 - 128 = 212 wide and centred at 170 + 52 = 222, so
    // it runs from 116 to 328 and starts 16 after the icon. It is built without text and handed to
    // the profile's opener below. Rich text is off so that a name is shown literally.
    Text& name = ui::MakeText(profile, {.name = "Name",
                                        .anchors = Anchors::Stretch(),
                                        .position = {52, 4},
                                        .size = {-128, 0},
                                        .fontSize = 36,
                                        .alignment = TextAnchor::MiddleLeft,
                                        .wrapping = false,
                                        .richText = false});
    AddPressFeedback(profile);

    BuildGoldCounter(safeArea);

    Button& settings = ui::MakeButton(safeArea, {.name = "SettingsButton",
                                                 .anchors = Anchors::At(1.0f, 1.0f),
                                                 .position = {-88, -92},
                                                 .size = {124, 124},
                                                 .sprite = "button_blue"});
    ui::MakeImage(settings, {.name = "Icon",
                             .position = {0, 4},
                             .size = {84, 84},
                             .sprite = "icon_settings",
                             .raycastTarget = false});
    AddPressFeedback(settings);

    // Each opener sits on the object of its own button. The profile's opener also needs the button
    // and the label assigned, while the one for settings is added with no fields set.
    auto& opener = profile.gameObject().AddComponent<game::UserInfoPopupOpener>();
    opener.infoOpener = profile;
    opener.nameLabel = name;
    settings.gameObject().AddComponent<game::SettingsPopupOpener>();
}

}  // namespace content::home
