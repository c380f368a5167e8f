/*
 * Builds the two full-screen panels that come before the fight and wires them to their
 * controllers. BuildSideScreens makes the opponent-selection object, then the side choice, then
 * the VS panel, and returns the side buttons' rects for the caller to animate. Both screens start
 * from BuildScreen and keep their content under the child made by BuildSafeArea, so the backdrop
 * fills the canvas while the content stays clear of the notch. Small structs carry references from
 * the part builders up to the function that fills a controller's fields.
 */
#include "content/scenes/battle/SideScreens.h"

#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/prefabs/BattleScreenStyle.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIParticleEffect.h"
#include "engine/ui/UIShine.h"
#include "game/battle/sides/ChoosingSideUIManager.h"
#include "game/battle/sides/OpponentSellection.h"
#include "game/battle/sides/SideColouring.h"
#include "game/battle/sides/VSPanelController.h"
#include "game/framework/input/GameStarter.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/view/NotchSafeArea.h"

namespace content {

using namespace engine;
using battle::GOLD_TEXT;
using battle::SCREEN_BACK;

namespace {

// Used as plus and minus 400, both lowered by 60, so the centres lie at 340 and -460. With 660 of
// height the panels span 10 to 670 and -790 to -130, a gap of 140. On a 1920-high area the
// prompt's lower edge is at 960 - 150 - 65 = 745, so the lowering leaves 75 below it instead of
// 15.
constexpr float SIDE_PANEL_Y = 400.0f;
constexpr Vector2 SIDE_PANEL_SIZE{920, 660};
// Centres at 430 and -430 with 620 of height leave the middle free from -120 to 120. The VS disc,
// 230 across, fits that gap of 240, and the 250-high line reaches 5 into both panels.
constexpr float VS_PANEL_Y = 430.0f;
constexpr Vector2 VS_PANEL_SIZE{900, 620};
constexpr float SHINE_SECONDS = 0.9f;

// Lays down what the two screens share. The canvas group goes on the screen's root here, before
// the callers add the visibility controller to the same object, so a fade covers the backdrop and
// the content together. The vignette ignores raycasts, while the backdrop keeps the builder's
// default.
RectTransform& BuildScreen(Transform& canvas, const std::string& name) {
    RectTransform& screen = ui::MakeRect(canvas, {.name = name, .anchors = Anchors::Stretch()});
    ui::MakeImage(
        screen, {.name = "Backdrop", .anchors = Anchors::Stretch(), .sprite = "white", .color = SCREEN_BACK});
    ui::MakeImage(screen, {.name = "Vignette",
                           .anchors = Anchors::Stretch(),
                           .sprite = "vignette",
                           .color = {0, 0, 0, 0.5f},
                           .raycastTarget = false});
    screen.gameObject().AddComponent<CanvasGroup>();
    return screen;
}

// The inset is applied to a child and not to the screen itself; on the screen it would pull the
// backdrop in as well and bare the field at the edges.
RectTransform& BuildSafeArea(RectTransform& screen) {
    RectTransform& area = ui::MakeRect(screen, {.name = "SafeArea", .anchors = Anchors::Stretch()});
    area.gameObject().AddComponent<game::NotchSafeArea>();
    return area;
}

// Describes one side's button. The callers use designated initialisers, which must follow the
// order of these fields, so reordering them breaks the calls.
struct SidePanelDef {
    std::string name;
    std::string title;
    float y = 0;
    Color colour;
    // Sprite names from left to right. The placement in BuildSidePanel is made for exactly three.
    std::vector<std::string> units;
};

// A side's button: its name over three of its units, with a shine that sweeps across it.
Button& BuildSidePanel(RectTransform& area, const SidePanelDef& def, UIShine*& shine) {
    // The shine comes back through the reference parameter because the return value is already
    // taken by the button. The side colour tints the panel sprite, and the translucent white inner
    // plate lightens it, so one set of sprites serves both sides.
    Button& button = ui::MakeButton(area, {.name = def.name,
                                           .position = {0, def.y},
                                           .size = SIDE_PANEL_SIZE,
                                           .sprite = "panel",
                                           .color = def.colour});
    ui::MakeImage(button, {.name = "Inner",
                           .anchors = Anchors::Stretch(),
                           .size = {-40, -40},
                           .sprite = "panel_light",
                           .color = {1, 1, 1, 0.18f},
                           .type = Image::Type::Sliced,
                           .raycastTarget = false});
    ui::MakeText(button, {.name = "Title",
                          .anchors = Anchors::Top(),
                          .position = {0, -100},
                          .size = {800, 130},
                          .text = def.title,
                          .fontSize = 120});
    for (size_t i = 0; i < def.units.size(); ++i) {
        // Index 1 sits in the middle: 0, 1 and 2 give x = -270, 0 and 270. The pictures are 300
        // wide, so neighbours overlap by 30 and the row spans 840 of the panel's 920. The index is
        // turned into a float before the subtraction, since 0 - 1 in size_t would wrap round to a
        // huge number.
        ui::MakeImage(button, {.name = "Unit" + std::to_string(i),
                               .position = {(float(i) - 1.0f) * 270.0f, -70},
                               .size = {300, 300},
                               .sprite = def.units[i],
                               .raycastTarget = false,
                               .preserveAspect = true});
    }
    // Only the look of the sweep is set here. Starting it is left to whoever holds the pointer, in
    // this case the side choice's controller.
    shine = &button.gameObject().AddComponent<UIShine>();
    shine->duration = SHINE_SECONDS;
    shine->width = 0.3f;
    shine->rotation = 20.0f;
    return button;
}

// Builds the screen, then puts the fade, the level starter and the side controller on its root
// object. The fade has to exist before the controller's fields are filled, because the controller
// is given a reference to it.
SideButtons BuildSideChoice(Transform& canvas) {
    RectTransform& screen = BuildScreen(canvas, "ChoosingSideUIManager");
    RectTransform& area = BuildSafeArea(screen);
    Text& prompt = ui::MakeText(area, {.name = "DescText",
                                       .anchors = Anchors::Top(),
                                       .position = {0, -150},
                                       .size = {980, 130},
                                       .text = "Choose your side",
                                       .fontSize = 88,
                                       .color = GOLD_TEXT});
    // Null until the BuildSidePanel calls below fill them, so they may be handed to the controller
    // only after both calls.
    UIShine* proShine = nullptr;
    UIShine* copShine = nullptr;
    Button& pros = BuildSidePanel(area,
                                  {.name = "ProSideButton",
                                   .title = "PROS",
                                   .y = SIDE_PANEL_Y - 60,
                                   .colour = battle::PRO_RED,
                                   .units = {"unit_pro_sniper", "unit_pro_rookie", "unit_pro_grenadier"}},
                                  proShine);
    Button& cops = BuildSidePanel(area,
                                  {.name = "CopSideButton",
                                   .title = "COPS",
                                   .y = -SIDE_PANEL_Y - 60,
                                   .colour = battle::COP_BLUE,
                                   .units = {"unit_cop_sniper", "unit_cop_rookie", "unit_cop_grenadier"}},
                                  copShine);

    GameObject& object = screen.gameObject();
    game::CanvasVisibilityController& fade = object.AddComponent<game::CanvasVisibilityController>();
    fade.startHidden = true;
    // The level starts as the battle opens; the first tap is already the side choice.
    object.AddComponent<game::GameStarter>().autoStart = true;
    game::ChoosingSideUIManager& sides = object.AddComponent<game::ChoosingSideUIManager>();
    sides.copSideButton = &cops;
    sides.proSideButton = &pros;
    sides.copPanelRect = &ui::RectOf(cops);
    sides.proPanelRect = &ui::RectOf(pros);
    sides.descText = &prompt;
    sides.canvasVisibility = &fade;
    sides.proShiny = proShine;
    sides.copShiny = copShine;
    // These are sprite names, not loaded sprites, so a misspelt one is not caught when this
    // compiles.
    sides.copSprite = "head_cop_rookie";
    sides.proSprite = "head_pro_rookie";
    // Hands out the rects and not the buttons, as the caller needs to scale or move them, not to
    // listen for taps.
    return {.cops = &ui::RectOf(cops), .pros = &ui::RectOf(pros)};
}

// References into one name and points pill. BuildEntry fills it by position, and name and points
// have the same type, so swapping these two fields would still compile and put the points where
// the name belongs.
struct Entry {
    RectTransform* rect;
    Text* name;
    Text* points;
};

// A name and points pill, switched off until the panel's sequence pops it in.
Entry BuildEntry(RectTransform& panel, const std::string& name) {
    // Lies in the lower part of the side panel: centred on -165 and 200 high, it spans -265 to
    // -65. That stays below the icon's disc, which ends at 105 - 135 = -30, and above the panel's
    // edge at -310.
    Image& pill = ui::MakeImage(panel, {.name = name,
                                        .position = {0, -165},
                                        .size = {720, 200},
                                        .active = false,
                                        .sprite = "panel_dark",
                                        .color = battle::PANEL_SHADE,
                                        .type = Image::Type::Sliced,
                                        .raycastTarget = false});
    // A player's name can hold any characters, so rich text is off and markup in it is shown as
    // typed. Without wrapping, a long name stays on one line and does not run down into the
    // points.
    Text& label = ui::MakeText(pill, {.name = "Name",
                                      .anchors = Anchors::StretchWidthAt(1.0f),
                                      .position = {0, -60},
                                      .size = {-40, 90},
                                      .text = "...",
                                      .fontSize = 68,
                                      .wrapping = false,
                                      .richText = false});
    ui::MakeImage(pill, {.name = "TrophyIcon",
                         .anchors = Anchors::At(0.5f, 0.0f),
                         .position = {-70, 52},
                         .size = {64, 64},
                         .sprite = "icon_trophy",
                         .raycastTarget = false});
    // The pivot on the left edge and the left alignment fix where the number starts, at -24. That
    // is 14 right of the trophy, which ends at -70 + 32 = -38, and more digits grow away from it
    // to the right.
    Text& points = ui::MakeText(pill, {.name = "Points",
                                       .anchors = Anchors::At(0.5f, 0.0f),
                                       .pivot = {0.0f, 0.5f},
                                       .position = {-24, 52},
                                       .size = {300, 70},
                                       .text = "0",
                                       .fontSize = 56,
                                       .alignment = TextAnchor::MiddleLeft,
                                       .color = GOLD_TEXT});
    return {&ui::RectOf(pill), &label, &points};
}

// What BuildVsPanel needs from one half of the screen. The panel is kept as a rect, so its image
// has to be fetched from the object again for the colouring.
struct VsSide {
    RectTransform* panel;
    Image* icon;
    Entry entry;
};

// Serves both halves, which differ in name, height, colour and icon. The entry's object name is
// built from the panel's, as in "PlayerPanelEntry", so the two pills stay distinct in the scene.
VsSide BuildVsSide(RectTransform& area, const std::string& name, float y, const Color& colour,
                   const std::string& icon) {
    Image& panel = ui::MakeImage(area, {.name = name,
                                        .position = {0, y},
                                        .size = VS_PANEL_SIZE,
                                        .sprite = "panel",
                                        .color = colour,
                                        .type = Image::Type::Sliced,
                                        .raycastTarget = false});
    ui::MakeImage(panel, {.name = "IconBack",
                          .position = {0, 105},
                          .size = {270, 270},
                          .sprite = "circle",
                          .color = {1, 1, 1, 0.9f},
                          .raycastTarget = false});
    // At 220 on a disc of 270 the picture leaves a rim of 25. Its aspect is preserved, so a sprite
    // of another shape put in later is not stretched.
    Image& picture = ui::MakeImage(panel, {.name = "Icon",
                                           .position = {0, 105},
                                           .size = {220, 220},
                                           .sprite = icon,
                                           .raycastTarget = false,
                                           .preserveAspect = true});
    return {&ui::RectOf(panel), &picture, BuildEntry(ui::RectOf(panel), name + "Entry")};
}

// Builds the screen in its state before the reveal: entries inactive, the line and the VS mark
// scaled to nothing, the whole screen hidden. The controller receives the parts it needs to undo
// that.
void BuildVsPanel(Transform& canvas) {
    RectTransform& screen = BuildScreen(canvas, "VSPanelController");
    RectTransform& area = BuildSafeArea(screen);
    VsSide opponent = BuildVsSide(area, "OpponentPanel", VS_PANEL_Y, battle::SIDE_DARK.pros, "icon_user");
    VsSide player = BuildVsSide(area, "PlayerPanel", -VS_PANEL_Y, battle::SIDE_DARK.cops, "icon_user");
    // Both panels list the same pair of colours, and the last value tells the player's panel
    // (false) from the opponent's (true). The colours they were built with match a player on the
    // Cops' side.
    screen.gameObject().AddComponent<game::SideColouring>().graphics = {
        {player.panel->gameObject().GetComponent<Image>(), battle::SIDE_DARK.cops, battle::SIDE_DARK.pros,
         false},
        {opponent.panel->gameObject().GetComponent<Image>(), battle::SIDE_DARK.cops, battle::SIDE_DARK.pros,
         true}};
    Image& line = ui::MakeImage(
        area,
        {.name = "Line", .size = {16, 250}, .sprite = "white", .color = GOLD_TEXT, .raycastTarget = false});
    // Zero height at full width, so raising y alone makes the line grow out of its centre in both
    // directions.
    ui::RectOf(line).SetLocalScale({1, 0, 1});
    Image& vs = ui::MakeImage(
        area,
        {.name = "VS", .size = {230, 230}, .sprite = "circle", .color = GOLD_TEXT, .raycastTarget = false});
    ui::MakeText(vs, {.name = "Label",
                      .anchors = Anchors::Stretch(),
                      .text = "VS",
                      .fontSize = 110,
                      .color = battle::TEXT_DARK});
    // Zero on all axes hides the mark and its label, as the child's size follows the parent's
    // scale.
    ui::RectOf(vs).SetLocalScale(Vector3(0.0f));

    GameObject& object = screen.gameObject();
    object.AddComponent<game::CanvasVisibilityController>().startHidden = true;
    // The burst sits on the opponent's pill, so it is centred there and moves with it. That pill
    // is still inactive at this point, so the effect cannot show before the pill is switched on.
    UIParticleEffect& reveal = opponent.entry.rect->gameObject().AddComponent<UIParticleEffect>();
    reveal.particleCount = 36;
    reveal.spread = 420.0f;
    reveal.particleSize = 30.0f;
    reveal.duration = 1.0f;
    reveal.color = GOLD_TEXT;
    reveal.sprite = Sprite("icon_star");

    game::VSPanelController& vsPanel = object.AddComponent<game::VSPanelController>();
    vsPanel.playerPanelRect = player.panel;
    vsPanel.playerEntryRect = player.entry.rect;
    vsPanel.playerNameText = player.entry.name;
    vsPanel.playerPointText = player.entry.points;
    vsPanel.opponentPanelRect = opponent.panel;
    vsPanel.opponentEntryRect = opponent.entry.rect;
    vsPanel.opponentNameText = opponent.entry.name;
    vsPanel.opponentPointText = opponent.entry.points;
    // Of the two pictures only the opponent's is passed on, since it changes during the roll; the
    // player's is not wired to this controller.
    vsPanel.opponentIcon = opponent.icon;
    vsPanel.lineRect = &ui::RectOf(line);
    vsPanel.vsRect = &ui::RectOf(vs);
    vsPanel.particle = &reveal;
}

}  // namespace

SideButtons BuildSideScreens(Transform& canvas) {
    // Created without a parent, so it is not part of either screen's tree and their fades do not
    // touch it.
    GameObject::Create("OpponentSellection").AddComponent<game::OpponentSellection>().leaderboardData =
        &Assets::Get().Leaderboard();
    // The side choice is built before the VS panel, which makes the VS screen the later sibling,
    // drawn over the side choice when both are visible.
    const SideButtons buttons = BuildSideChoice(canvas);
    BuildVsPanel(canvas);
    return buttons;
}

}  // namespace content
