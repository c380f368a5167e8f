/*
 * Builds the two panels of a round's troop selection as UI trees and hands their parts to the game
 * components that run them. BuildPickPanels makes one stretched area, lets BuildSelectionPopup and
 * BuildOpponentPanel fill it, and puts the safe-area component on it, so both panels are inset
 * together. Both builders make their rects, images and texts first, then add a hidden fade and the
 * controlling component, and last fill that component's fields with references to the parts. The
 * code settles layout, starting visibility and wiring; the selection itself runs in the
 * components.
 */
#include "content/scenes/battle/BattlePanels.h"

#include <iterator>
#include <string>

#include "content/Assets.h"
#include "content/prefabs/BattleScreenStyle.h"
#include "content/prefabs/SelectionPrefabs.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/battle/hud/SelectionDotController.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/battle/sides/SideColouring.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/view/NotchSafeArea.h"

namespace content {

using namespace engine;
using battle::PANEL_SHADE;
using battle::READY_GREEN;

namespace {

// Sets how many of the opponent's placements the panel can mark. The row is 230 wide and two gaps
// take 40, which leaves (230 - 40) / 3, about 63, for each dot.
constexpr int OPPONENT_DOTS = 3;
// Handed to the popup as the length of the whole selection; the timer bar is built full to match.
constexpr float SELECTION_SECONDS = 20.0f;
// The selection's parts, bottom to top, as heights of their centres above the safe area's bottom.
// The timer and the hint sit in the open road between the two sides, clear of the fields'
// labels.
constexpr float DOTS_Y = 110.0f;
constexpr float CARD_ROW_Y = 420.0f;
// At 84 high the timer spans 938 to 1022, and the 96-high hint centred on 1075 spans 1027 to 1123.
// The gap is only 5, so moving or enlarging one of them means moving the other.
constexpr float TIMER_Y = 980.0f;
constexpr float HINT_Y = 1075.0f;
const Color TIMER_FILL{1.0f, 0.82f, 0.3f, 1.0f};
const Color TIMER_BACK{0.0f, 0.0f, 0.0f, 0.5f};

// Lets a panel fade as one piece. The canvas group goes on first, so it is already there when the
// controller is added. Hiding the panel is separate from the inactive state of its hints and ready
// label: those still have to be switched on after the panel has faded in.
game::CanvasVisibilityController& AddHiddenFade(GameObject& object) {
    object.AddComponent<CanvasGroup>();
    game::CanvasVisibilityController& fade = object.AddComponent<game::CanvasVisibilityController>();
    fade.startHidden = true;
    return fade;
}

// Pick dots side by side, centred.
void AddDotRow(RectTransform& row, float spacing) {
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = TextAnchor::MiddleCenter;
    // Forced expansion would share out the row's spare width and pull the dots apart; without it
    // they stay at the given spacing, gathered in the middle.
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
}

// A line of text on a dark pill, shown or hidden as a whole.
RectTransform& BuildHint(Transform& parent, const std::string& name, const std::string& text) {
    // Both hints are built at the same spot, so showing the two at once would draw one over the
    // other. Switching the pill off hides its child text too. It ignores raycasts so that a drag
    // starting on it can still reach the touch surface below the canvases.
    Image& pill = ui::MakeImage(parent, {.name = name,
                                         .anchors = Anchors::Bottom(),
                                         .position = {0, HINT_Y},
                                         .size = {760, 96},
                                         .active = false,
                                         .sprite = "panel_dark",
                                         .color = PANEL_SHADE,
                                         .type = Image::Type::Sliced,
                                         .raycastTarget = false});
    ui::MakeText(pill, {.name = "Text", .anchors = Anchors::Stretch(), .text = text, .fontSize = 50});
    return ui::RectOf(pill);
}

// Works in two passes: the parts come first, then the component that receives references to them.
// A part added here needs its own assignment in the second pass for the selection to reach it the
// way it reaches the others.
void BuildSelectionPopup(Transform& area) {
    RectTransform& popup =
        ui::MakeRect(area, {.name = "CharacterSellectionPopup", .anchors = Anchors::Stretch()});
    // The height follows the card prefab's size. The row is centred on CARD_ROW_Y, so taller cards
    // grow both down towards the dots, whose row ends at 110 + 30 = 140, and up towards the
    // timer's lower edge at 938.
    RectTransform& cardRow = ui::MakeRect(popup, {.name = "CardRow",
                                                  .anchors = Anchors::Bottom(),
                                                  .position = {0, CARD_ROW_Y},
                                                  .size = {1080, prefabs::SELECTION_CARD_SIZE.y}});
    Image& timer = ui::MakeImage(popup, {.name = "TimerPanel",
                                         .anchors = Anchors::Bottom(),
                                         .position = {0, TIMER_Y},
                                         .size = {640, 84},
                                         .sprite = "panel_dark",
                                         .color = PANEL_SHADE,
                                         .type = Image::Type::Sliced,
                                         .raycastTarget = false});
    Image& clock = ui::MakeImage(timer, {.name = "ClockIcon",
                                         .anchors = Anchors::At(0.0f, 0.5f),
                                         .position = {62, 0},
                                         .size = {80, 80},
                                         .sprite = "icon_clock",
                                         .raycastTarget = false});
    // The pivot on the left edge makes 126 the bar's start, just right of the clock, which ends at
    // 62 + 40 = 102. The bar ends at 126 + 480 = 606, leaving 34 of the panel's 640 free.
    Slider& slider = ui::MakeProgressBar(timer, {.name = "TimerSlider",
                                                 .anchors = Anchors::At(0.0f, 0.5f),
                                                 .pivot = {0.0f, 0.5f},
                                                 .position = {126, 0},
                                                 .size = {480, 44},
                                                 .fillColor = TIMER_FILL,
                                                 .backColor = TIMER_BACK,
                                                 .value = 1.0f});
    RectTransform& selectHint = BuildHint(popup, "SelectTroopInfo", "Tap a card to pick a troop");
    RectTransform& dragHint = BuildHint(popup, "DragToPlaceInfo", "Drag on your field to place");
    RectTransform& dots = ui::MakeRect(
        popup,
        {.name = "SelectionDots", .anchors = Anchors::Bottom(), .position = {0, DOTS_Y}, .size = {440, 60}});
    AddDotRow(dots, 30.0f);
    // Placed at a share of the popup's height, not at a fixed offset: 0.42 of a full 1920 is about
    // 806, so the label's 150 of height ends below the timer's lower edge at 938.
    Text& ready = ui::MakeText(popup, {.name = "PlayerReadyText",
                                       .anchors = Anchors::At(0.5f, 0.42f),
                                       .size = {800, 150},
                                       .active = false,
                                       .text = "Ready!",
                                       .fontSize = 110,
                                       .color = READY_GREEN});

    AddHiddenFade(popup.gameObject());
    game::CharacterSellectionPopup& selection =
        popup.gameObject().AddComponent<game::CharacterSellectionPopup>();
    selection.totalSelectionDuration = SELECTION_SECONDS;
    // Cards and pick dots are not created in this function. The popup gets their templates, plus
    // the still empty card row and dot holder, whereas the opponent's dots are instantiated while
    // its panel is built.
    selection.chosenCharacterTemplate = prefabs::ChosenCharacterPrefab();
    selection.slotTemplate = prefabs::SelectionCardPrefab();
    selection.selectionDot = prefabs::SelectionDotPrefab();
    selection.panelRect = &cardRow;
    selection.selectionDotHolder = &dots;
    selection.databaseSO = &Assets::Get().TroopDatabase();
    selection.rarityDatabaseSO = &Assets::Get().RarityDatabase();
    // Both colour tables are copied whole and in order, so a rarity added to the tables needs no
    // change here.
    selection.rarityColors.assign(std::begin(battle::RARITY_MAIN), std::end(battle::RARITY_MAIN));
    selection.rarityDarkColors.assign(std::begin(battle::RARITY_DARK), std::end(battle::RARITY_DARK));
    selection.PlayerReadyText = &ui::RectOf(ready);
    selection.timerPanel = &ui::RectOf(timer);
    selection.timerSlider = &slider;
    selection.clockIcon = &ui::RectOf(clock);
    selection.selectTroopInfoTextPanel = &selectHint;
    selection.dragToPlaceInfoTextPanel = &dragHint;
    // A name without a character asset is skipped, so the list can end up shorter than three but
    // never holds a null entry.
    for (const char* kind : {"CopRookie", "CopSniper", "CopGrenadier"}) {
        if (game::CharacterSO* character = Assets::Get().FindCharacter(kind))
            selection.testCharacters.push_back(character);
    }
}

// Hangs the panel from the top right corner: the pivot is there too, so the offset puts that
// corner 24 in from the right and 170 below the top. Of the 390 height the view takes the upper
// 250 and ends 140 above the bottom, which clears the dots, whose row spans 66 to 126, and the
// ready text, which spans 11 to 61.
void BuildOpponentPanel(Transform& area) {
    Image& panel = ui::MakeImage(area, {.name = "EnemySelectionPopupUp",
                                        .anchors = Anchors::At(1.0f, 1.0f),
                                        .pivot = {1.0f, 1.0f},
                                        .position = {-24, -170},
                                        .size = {250, 390},
                                        .sprite = "panel_dark",
                                        .color = PANEL_SHADE,
                                        .type = Image::Type::Sliced,
                                        .raycastTarget = false});
    RectTransform& view = ui::MakeRect(panel, {.name = "CameraRenderTransform",
                                               .anchors = Anchors::At(0.5f, 1.0f),
                                               .pivot = {0.5f, 1.0f},
                                               .size = {250, 250}});
    // With stretched anchors the size is added to the parent's, so -36 gives a disc 250 - 36 = 214
    // across. The silhouette's -90 gives 160, which leaves a rim of the disc around it.
    Image& window = ui::MakeImage(view, {.name = "Window",
                                         .anchors = Anchors::Stretch(),
                                         .size = {-36, -36},
                                         .sprite = "circle",
                                         .color = battle::SIDE_DARK.pros,
                                         .raycastTarget = false});
    // An entry holds a graphic, its colour for the Cops, its colour for the Pros, and a flag that
    // is true for the opponent's graphics. The window starts in the Pros' colour, the right one
    // for an opponent of a Cops player.
    panel.gameObject().AddComponent<game::SideColouring>().graphics = {
        {&window, battle::SIDE_DARK.cops, battle::SIDE_DARK.pros, true}};
    ui::MakeImage(view, {.name = "Silhouette",
                         .anchors = Anchors::Stretch(),
                         .size = {-90, -90},
                         .sprite = "icon_user",
                         .raycastTarget = false});
    ui::MakeText(view, {.name = "Title",
                        .anchors = Anchors::StretchWidthAt(0.0f),
                        .position = {0, 6},
                        .size = {0, 48},
                        .text = "Opponent",
                        .fontSize = 36});
    RectTransform& dots = ui::MakeRect(
        panel, {.name = "Dots", .anchors = Anchors::At(0.5f, 0.0f), .position = {0, 96}, .size = {230, 60}});
    AddDotRow(dots, 20.0f);
    Text& ready = ui::MakeText(panel, {.name = "OpponentsReady",
                                       .anchors = Anchors::At(0.5f, 0.0f),
                                       .position = {0, 36},
                                       .size = {230, 50},
                                       .active = false,
                                       .text = "Ready",
                                       .fontSize = 42,
                                       .color = READY_GREEN});

    AddHiddenFade(panel.gameObject());
    game::EnemySelectionPopupUp& opponent = panel.gameObject().AddComponent<game::EnemySelectionPopupUp>();
    opponent.CameraRenderTransform = &view;
    opponent.opponentsReadyHolder = &ui::RectOf(ready);
    // The dots join the list in the order they are created under the row, so index i in the list
    // is also the row's child i. The layout group places them, so they need no positions.
    for (int i = 0; i < OPPONENT_DOTS; ++i) {
        opponent.selectionDotControllers.emplace_back(
            &Instantiate<game::SelectionDotController>(prefabs::SelectionDotPrefab(), &dots));
    }
}

}  // namespace

// Expects the HUD canvas as parent. Offsets in both builders are measured from the edges of the
// area made here, so they shift with the safe area and not with the raw screen.
void BuildPickPanels(Transform& hud) {
    // The popup's ready label leaves it for this area's parent once the picks are done.
    RectTransform& area = ui::MakeRect(hud, {.name = "SelectionArea", .anchors = Anchors::Stretch()});
    // The popup stretches over the whole area, so the opponent's panel comes second: as the later
    // sibling it is drawn on top where the two overlap.
    BuildSelectionPopup(area);
    BuildOpponentPanel(area);
    area.gameObject().AddComponent<game::NotchSafeArea>();
}

}  // namespace content
