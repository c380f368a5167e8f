/*
 * Builds the battle's on-screen display as a tree of UI objects and wires their rects, texts and
 * images into the controllers that drive them; nothing here runs per frame. BuildBattleHud is the
 * entry: it lays a notch-safe rect under the given HUD root and hands it to the builders of the
 * turn display, shot timer, round banner and hints. The aim arrow goes straight under the root,
 * and the touch surface gets a canvas of its own. Each builder follows one pattern: make a
 * full-size holder, build the visuals under it, add the controller to the holder, then fill in its
 * fields. What is shown first is set here through inactive panels, zero fills and a zero-width
 * scale, and the controllers take over from that state.
 */
#include "content/scenes/battle/BattleHud.h"

#include <string>

#include "content/prefabs/BattleScreenStyle.h"
#include "content/scenes/battle/BattleField.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/battle/aiming/DirectionIndicatorArrowUIController.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/battle/hud/GameplayUIInfoPanelController.h"
#include "game/battle/hud/RoundInfoPanelController.h"
#include "game/battle/hud/ShootTimerPanelController.h"
#include "game/battle/hud/TurnUIManager.h"
#include "game/battle/sides/SideColouring.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/input/TouchSurface.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/view/NotchSafeArea.h"

namespace content {

using namespace engine;

namespace {

constexpr int TOUCH_SORT_ORDER = 0;  // under the field's canvases (5 and 6) and the HUD
// Sets how many hearts BuildPlate makes, and so the length of playerHealthBars and
// opponentHealthBars in the turn manager. Six hearts still fit under the 400-wide plate (8 + 5 *
// 60 + 52 = 360); a seventh would end at 420 and stick out past it.
constexpr int HEARTS_PER_SIDE = 2;
// The hearts are packed toward the screen's edge, so that the opposing rest beside the farthest
// area reads clear of them; the player's mirror them.
constexpr float HEART_SIZE = 52.0f;
// Measured from one heart's outer edge to the next, so it must stay above HEART_SIZE: 60 against
// 52 leaves a gap of 8.
constexpr float HEART_STEP = 60.0f;
constexpr float HEART_INSET = 8.0f;
// Passed to the shot timer as its totalShootDuration.
constexpr float SHOT_SECONDS = 10.0f;
// Passed as showIndicatorDuration; at 5 of 10 it falls halfway through the shot's total, and it
// has to stay below that total to fall within the shot.
constexpr float SHOT_TIMER_SHOWN_AFTER = 5.0f;
constexpr float ARROW_SCALE = 3.0f;

// An alpha below one lets the field show through the plates, the turn counter and the round
// banner.
const Color PLATE{0.07f, 0.08f, 0.11f, 0.82f};
const Color BAR_BACK{0.0f, 0.0f, 0.0f, 0.6f};
const Color HEART{1.0f, 0.3f, 0.35f, 1.0f};
const Color HEART_EMPTY{0.2f, 0.2f, 0.24f, 0.9f};
const Color TURN_FILL{1.0f, 0.85f, 0.35f, 1.0f};
const Color LIMIT_TEXT{1.0f, 0.85f, 0.35f, 1.0f};
const Color HINT_BACK{0.07f, 0.08f, 0.11f, 0.75f};
const Color ARROW{1.0f, 1.0f, 1.0f, 0.85f};
const Color TIMER_FILL{1.0f, 0.78f, 0.3f, 1.0f};

// One side's plate at the top: name, live count, bar, and the hearts below it. The icon and
// the bar's fill wear the side's colour.
struct Plate {
    // The pointers refer to components in the scene. The struct just carries them from BuildPlate
    // to the manager's fields and is gone once BuildTurnDisplay returns.
    Text* name;
    Text* count;
    Slider* bar;
    // Holds the filled images, not the empty slots behind them, ordered from the screen's edge
    // inward.
    std::vector<Ref<Image>> hearts;
    // BuildPlate puts in the icon and the bar's fill; BuildTurnDisplay adds the side's turn banner
    // before registering them for colouring.
    std::vector<Graphic*> sideMarks;
};

// Lays out one plate for either side from a single set of numbers, mirrored by the left flag. The
// side text prefixes the object names, while name is the text first shown until something else is
// written to it.
Plate BuildPlate(Transform& parent, const std::string& side, bool left, const std::string& name) {
    // Painted by side once the battle starts.
    const Color& colour = left ? battle::SIDE_BRIGHT.cops : battle::SIDE_BRIGHT.pros;
    // edge serves as both anchor and pivot in x, so each plate and heart hangs from its own screen
    // edge. inward turns a distance into an offset toward the middle: 24 becomes +24 on the left
    // and -24 on the right.
    const float edge = left ? 0.0f : 1.0f;
    const float inward = left ? 1.0f : -1.0f;
    const TextAnchor nameAlign = left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    Image& plate = ui::MakeImage(parent, {.name = side + "Plate",
                                          .anchors = Anchors::At(edge, 1.0f),
                                          .pivot = {edge, 1.0f},
                                          .position = {inward * 24.0f, -170},
                                          .size = {400, 160},
                                          .sprite = "panel_dark",
                                          .color = PLATE,
                                          .type = Image::Type::Sliced,
                                          .raycastTarget = false});
    Plate built{};
    // The negative width is taken off the plate's: 400 - 60 = 340. Centred, that leaves 30 on both
    // sides, and the shift of 10 inward makes it 40 at the outer edge and 20 at the inner one.
    built.name = &ui::MakeText(plate, {.name = side + "NameText",
                                       .anchors = Anchors::StretchWidthAt(1.0f),
                                       .pivot = {0.5f, 1.0f},
                                       .position = {inward * 10.0f, -10},
                                       .size = {-60, 56},
                                       .text = name,
                                       .fontSize = 42,
                                       .alignment = nameAlign,
                                       .wrapping = false});
    Image& icon = ui::MakeImage(plate, {.name = side + "TroopIcon",
                                        .anchors = Anchors::At(edge, 0.5f),
                                        .pivot = {edge, 0.5f},
                                        .position = {inward * 28.0f, -8},
                                        .size = {44, 44},
                                        .sprite = "icon_user",
                                        .color = colour,
                                        .raycastTarget = false});
    // A child of the icon, anchored to the icon's inner side with its pivot on the facing side, so
    // the number starts 12 units from the icon and grows toward the middle. Moving the icon moves
    // the count with it.
    built.count = &ui::MakeText(icon, {.name = side + "TroopAmountText",
                                       .anchors = Anchors::At(left ? 1.0f : 0.0f, 0.5f),
                                       .pivot = {left ? 0.0f : 1.0f, 0.5f},
                                       .position = {inward * 12.0f, 0},
                                       .size = {160, 56},
                                       .fontSize = 46,
                                       .alignment = nameAlign,
                                       .wrapping = false});
    // Starts full at 1. Its width is 400 - 48 = 352, which leaves 24 free at each end of the
    // plate.
    built.bar = &ui::MakeProgressBar(plate, {.name = side + "Slider",
                                             .anchors = Anchors::StretchWidthAt(0.0f),
                                             .pivot = {0.5f, 0.0f},
                                             .position = {0, 20},
                                             .size = {-48, 30},
                                             .fillColor = colour,
                                             .backColor = BAR_BACK,
                                             .value = 1.0f});
    // The bar's colour sits on the image of its fill rect, not on the slider, so that image is the
    // one to recolour. The bar's back is left out and keeps its dark tone on both sides.
    built.sideMarks = {&icon, built.bar->fillRect->gameObject().GetComponent<Image>()};
    for (int i = 0; i < HEARTS_PER_SIDE; ++i) {
        // The slot is the empty heart and stays in place. With its pivot at the top and its anchor
        // at the plate's bottom it hangs 12 below the plate. On the left the hearts start at 8 and
        // 68 from the plate's edge; on the right at -8 and -68.
        Image& slot = ui::MakeImage(plate, {.name = side + "Heart" + std::to_string(i),
                                            .anchors = Anchors::At(edge, 0.0f),
                                            .pivot = {edge, 1.0f},
                                            .position = {inward * (HEART_INSET + HEART_STEP * float(i)), -12},
                                            .size = {HEART_SIZE, HEART_SIZE},
                                            .sprite = "icon_heart",
                                            .color = HEART_EMPTY,
                                            .raycastTarget = false});
        // Lies exactly over the slot and is cut by its vertical fill, so lowering fillAmount
        // uncovers the dark heart behind and a heart can be shown partly lost. It is drawn over
        // the slot because it is the slot's child.
        Image& heart = ui::MakeImage(slot, {.name = "Full",
                                            .anchors = Anchors::Stretch(),
                                            .sprite = "icon_heart",
                                            .color = HEART,
                                            .type = Image::Type::Filled,
                                            .raycastTarget = false,
                                            .fillMethod = Image::FillMethod::Vertical});
        built.hearts.emplace_back(&heart);
    }
    return built;
}

// The turn's banner lies in the band of the field view between the rests of the two nearer
// opposing squads, below the plates and above the turn's hint.
constexpr Vector2 TURN_BANNER_AT{0, -663};
constexpr Vector2 TURN_BANNER_SIZE{820, 108};

// Makes a turn banner that is already laid out at full size but closed. The returned rect is what
// the turn manager gets to open it.
RectTransform& BuildBanner(Transform& parent, const std::string& name, const std::string& text,
                           const Color& colour) {
    Image& banner = ui::MakeImage(parent, {.name = name,
                                           .anchors = Anchors::Top(),
                                           .position = TURN_BANNER_AT,
                                           .size = TURN_BANNER_SIZE,
                                           .sprite = "panel",
                                           .color = colour,
                                           .type = Image::Type::Sliced,
                                           .raycastTarget = false});
    ui::MakeText(banner, {.name = "Text", .anchors = Anchors::Stretch(), .text = text, .fontSize = 64});
    // The banner opens by its width; its text shows only inside it.
    banner.gameObject().AddComponent<RectMask2D>();
    // With an x scale of 0 the banner has no visible width although its object is active. An x
    // scale of 1 gives the full 820 units, and the height stays at 108 throughout.
    RectTransform& rect = ui::RectOf(banner);
    rect.SetLocalScale({0.0f, 1.0f, 1.0f});
    return rect;
}

// Builds both plates, the turn counter and both banners under one rect, so that they can be shown
// and hidden together, then gives the pieces to TurnUIManager. The player takes the left plate and
// the opponent the right one.
void BuildTurnDisplay(Transform& safe) {
    RectTransform& display = ui::MakeRect(safe, {.name = "TurnUIManager", .anchors = Anchors::Stretch()});
    Plate player = BuildPlate(display, "Player", true, "Player");
    Plate opponent = BuildPlate(display, "Opponent", false, "Opponent");

    Image& counter = ui::MakeImage(display, {.name = "TurnCounter",
                                             .anchors = Anchors::Top(),
                                             .pivot = {0.5f, 1.0f},
                                             .position = {0, -160},
                                             .size = {200, 200},
                                             .sprite = "circle",
                                             .color = PLATE,
                                             .raycastTarget = false});
    // Starts empty and is filled clockwise or counter-clockwise from the top of the disc.
    // fillOrigin is a plain integer because its meaning depends on the fill method, hence the cast
    // from the enum for full circles.
    Image& fill = ui::MakeImage(counter, {.name = "TurnFill",
                                          .anchors = Anchors::Stretch(),
                                          .sprite = "ring",
                                          .color = TURN_FILL,
                                          .type = Image::Type::Filled,
                                          .raycastTarget = false,
                                          .fillMethod = Image::FillMethod::Radial360,
                                          .fillOrigin = int(Image::Origin360::Top),
                                          .fillAmount = 0.0f});
    // The limit comes from the field's MAX_TURN_COUNT, so the first text, "0/10" under the word
    // "Turn", cannot drift from the limit the battle field declares.
    Text& turns = ui::MakeText(counter, {.name = "TurnCountText",
                                         .anchors = Anchors::Stretch(),
                                         .text = "Turn\n0/" + std::to_string(MAX_TURN_COUNT),
                                         .fontSize = 40});
    // Hangs 8 units below the counter and is wider than it, 360 against 200, so the words are not
    // squeezed into the disc. It stays inactive until the turn limit matters.
    Text& limit = ui::MakeText(counter, {.name = "TurnMaxText",
                                         .anchors = Anchors::Bottom(),
                                         .pivot = {0.5f, 1.0f},
                                         .position = {0, -8},
                                         .size = {360, 60},
                                         .active = false,
                                         .text = "Homing shots!",
                                         .fontSize = 40,
                                         .color = LIMIT_TEXT});
    RectTransform& playerBanner =
        BuildBanner(display, "PlayerTurnBanner", "Your turn", battle::SIDE_BRIGHT.cops);
    RectTransform& opponentBanner =
        BuildBanner(display, "OpponentTurnBanner", "Opponent's turn", battle::SIDE_BRIGHT.pros);
    // The banners have to join the marks before the loop below, which copies the lists into the
    // colouring; a mark added later would keep the colour it was built with.
    player.sideMarks.push_back(playerBanner.gameObject().GetComponent<Image>());
    opponent.sideMarks.push_back(opponentBanner.gameObject().GetComponent<Image>());
    game::SideColouring& colouring = display.gameObject().AddComponent<game::SideColouring>();
    // Iterates over pointers to the two plates, not copies, because the comparison with &opponent
    // tells the sides apart by address. Each mark gets both possible colours and a flag that is
    // true for the opponent's, so the choice of colour can wait until the sides are known. With
    // three marks a side, six entries are registered.
    for (const Plate* plate : {&player, &opponent}) {
        for (Graphic* mark : plate->sideMarks) {
            colouring.graphics.push_back(
                {mark, battle::SIDE_BRIGHT.cops, battle::SIDE_BRIGHT.pros, plate == &opponent});
        }
    }

    display.gameObject().AddComponent<CanvasGroup>();
    // Sits on the display's root beside the CanvasGroup, so starting hidden covers the plates,
    // counter and banners at once rather than each in turn.
    display.gameObject().AddComponent<game::CanvasVisibilityController>().startHidden = true;
    game::TurnUIManager& manager = display.gameObject().AddComponent<game::TurnUIManager>();
    manager.playerSlider = player.bar;
    manager.opponentSlider = opponent.bar;
    manager.turnFillImage = &fill;
    manager.playerNameText = player.name;
    manager.opponentNameText = opponent.name;
    manager.playerTroopAmountText = player.count;
    manager.opponentTroopAmountText = opponent.count;
    manager.turnCountText = &turns;
    manager.turnMaxText = &limit;
    // These two are the turn banners, not the plates: they are the rects built with zero x scale.
    manager.playerRect = &playerBanner;
    manager.opponentRect = &opponentBanner;
    manager.playerHealthBars = player.hearts;
    manager.opponentHealthBars = opponent.hearts;
}

// Builds the shot clock near the bottom of the safe area. The controller goes on the holder and
// not on the panel, so the panel can be moved or switched off without touching the object that
// runs the timer.
void BuildShotTimer(Transform& safe) {
    RectTransform& holder =
        ui::MakeRect(safe, {.name = "ShootTimerPanelController", .anchors = Anchors::Stretch()});
    Image& panel = ui::MakeImage(holder, {.name = "TimerPanel",
                                          .anchors = Anchors::Bottom(),
                                          .position = {0, 470},
                                          .size = {560, 110},
                                          .sprite = "panel_dark",
                                          .color = HINT_BACK,
                                          .type = Image::Type::Sliced,
                                          .raycastTarget = false});
    Image& clock = ui::MakeImage(panel, {.name = "ClockIcon",
                                         .anchors = Anchors::At(0.0f, 0.5f),
                                         .position = {60, 0},
                                         .size = {84, 84},
                                         .sprite = "icon_clock",
                                         .raycastTarget = false});
    // Fits beside the clock: the bar is 560 - 150 = 410 wide and its shift of 50 puts it from 125
    // to 535 across the panel, while the clock, centred on 60, ends at 102. Changing the clock's
    // size or place means adjusting both numbers.
    Slider& slider = ui::MakeProgressBar(panel, {.name = "TimerSlider",
                                                 .anchors = Anchors::Stretch(),
                                                 .position = {50, 0},
                                                 .size = {-150, -64},
                                                 .fillColor = TIMER_FILL,
                                                 .backColor = BAR_BACK});

    game::ShootTimerPanelController& timer =
        holder.gameObject().AddComponent<game::ShootTimerPanelController>();
    timer.totalShootDuration = SHOT_SECONDS;
    timer.showIndicatorDuration = SHOT_TIMER_SHOWN_AFTER;
    timer.timerPanel = &ui::RectOf(panel);
    timer.timerSlider = &slider;
    timer.clockIcon = &ui::RectOf(clock);
}

// Builds the round announcement, which stays inactive until it is needed. "Round 1" is just the
// starting text; the controller holds the text component so that it can be rewritten for later
// rounds.
void BuildRoundBanner(Transform& safe) {
    RectTransform& holder =
        ui::MakeRect(safe, {.name = "RoundInfoPanelController", .anchors = Anchors::Stretch()});
    Image& panel = ui::MakeImage(holder, {.name = "RoundInfoPanel",
                                          .position = {0, 220},
                                          .size = {720, 230},
                                          .active = false,
                                          .sprite = "panel_dark",
                                          .color = PLATE,
                                          .type = Image::Type::Sliced,
                                          .raycastTarget = false});
    Text& text = ui::MakeText(panel, {.name = "RoundText",
                                      .anchors = Anchors::Stretch(),
                                      .text = "Round 1",
                                      .fontSize = 120,
                                      .color = LIMIT_TEXT});
    game::RoundInfoPanelController& banner =
        holder.gameObject().AddComponent<game::RoundInfoPanelController>();
    banner.RoundInfoPanel = &ui::RectOf(panel);
    banner.roundText = &text;
}

// The select hint sits in the open road between the two sides of the field view, clear of the
// fields' labels; the drag hint lower, on the open ground of the aim, below the line of areas
// and their labels.
constexpr float SELECT_HINT_Y = 1020.0f;
// The hint panel, the tutorial hand and its target are all placed from this value, so changing it
// moves the whole drag lesson together.
constexpr float DRAG_HINT_Y = 420.0f;

// Makes one hint panel, inactive at first, with y measured up from the bottom of the safe area.
// The returned rect is the handle by which the hints' controller can show it. The text is inset by
// 20 at each side, from the width of -40.
RectTransform& BuildHint(Transform& parent, const std::string& name, const std::string& text, float y) {
    Image& panel = ui::MakeImage(parent, {.name = name,
                                          .anchors = Anchors::Bottom(),
                                          .position = {0, y},
                                          .size = {940, 150},
                                          .active = false,
                                          .sprite = "panel_dark",
                                          .color = HINT_BACK,
                                          .type = Image::Type::Sliced,
                                          .raycastTarget = false});
    ui::MakeText(
        panel,
        {.name = "Text", .anchors = Anchors::Stretch(), .size = {-40, 0}, .text = text, .fontSize = 52});
    return ui::RectOf(panel);
}

void BuildHints(Transform& safe) {
    RectTransform& holder =
        ui::MakeRect(safe, {.name = "GameplayUIInfoPanelController", .anchors = Anchors::Stretch()});
    RectTransform& select = BuildHint(holder, "SelectPanel", "Tap Select on a squad", SELECT_HINT_Y);
    // Unlike the select hint, this one is tied to the hand and target built next, which use the
    // same height.
    RectTransform& drag = BuildHint(holder, "DragShootPanel", "Pull back and release to shoot", DRAG_HINT_Y);
    // The hand shows the pull: from the right of the hint back toward its lower left.
    RectTransform& handSlot = ui::MakeRect(holder, {.name = "TutorialHand",
                                                    .anchors = Anchors::Bottom(),
                                                    .position = {220, DRAG_HINT_Y + 310},
                                                    .size = {150, 150}});
    Image& hand = ui::MakeImage(
        handSlot,
        {.name = "Hand", .anchors = Anchors::Stretch(), .sprite = "icon_hand", .raycastTarget = false});
    // An empty rect with no image: it marks where the pull ends. From the hand at (220, 730) to
    // here at (-160, 610) the path runs 380 to the left and 120 down. It shares the hand's parent
    // and anchor, so the two positions can be compared directly.
    RectTransform& target = ui::MakeRect(holder, {.name = "TutorialTarget",
                                                  .anchors = Anchors::Bottom(),
                                                  .position = {-160, DRAG_HINT_Y + 190},
                                                  .size = {10, 10}});

    // The component sits on the slot while the picture is the slot's child, so img must point to
    // that child and not to the slot.
    game::TutorialHand& tutorialHand = handSlot.gameObject().AddComponent<game::TutorialHand>();
    tutorialHand.img = &hand;
    game::GameplayUIInfoPanelController& hints =
        holder.gameObject().AddComponent<game::GameplayUIInfoPanelController>();
    hints.selectPanel = &select;
    hints.dragShootPanel = &drag;
    hints.tutorialHand = &tutorialHand;
    hints.tutorialTarget = &target;
}

// Builds the aim arrow as one stretchable stick with a knob at its start and a head at its tip. It
// hangs from the full HUD root rather than the safe area, so its coordinates are those of the
// whole HUD. The background that holds it is inactive until aiming shows it.
void BuildAimArrow(Transform& hud) {
    RectTransform& holder =
        ui::MakeRect(hud, {.name = "DirectionIndicatorArrow", .anchors = Anchors::Stretch()});
    RectTransform& background =
        ui::MakeRect(holder, {.name = "StickBackground", .anchors = Anchors::Stretch(), .active = false});
    // The pivot at the middle of the left end keeps the arrow's start fixed: a wider stick grows
    // away from that point, and a turned one swings around it.
    RectTransform& stick =
        ui::MakeRect(background, {.name = "Stick", .pivot = {0.0f, 0.5f}, .size = {20, 14}});
    // The scale multiplies whatever width the stick is given: the starting 20 by 14 shows as 60 by
    // 42, and a width of 100 would show as 300. Code that sets the length from a screen distance
    // has to allow for this.
    stick.SetLocalScale(Vector3(ARROW_SCALE));
    ui::MakeImage(stick, {.name = "Shaft",
                          .anchors = Anchors::Stretch(),
                          .sprite = "white",
                          .color = ARROW,
                          .raycastTarget = false});
    ui::MakeImage(stick, {.name = "Knob",
                          .anchors = Anchors::At(0.0f, 0.5f),
                          .size = {26, 26},
                          .sprite = "circle",
                          .color = ARROW,
                          .raycastTarget = false});
    // Anchored to the stick's right end, so it rides the tip as the width changes without being
    // stretched itself. The shaft is the part that stretches, and the knob stays at the left end.
    ui::MakeImage(stick, {.name = "Head",
                          .anchors = Anchors::At(1.0f, 0.5f),
                          .size = {30, 30},
                          .sprite = "icon_arrow",
                          .color = ARROW,
                          .raycastTarget = false});

    auto& arrow = holder.gameObject().AddComponent<game::DirectionIndicatorArrowUIController>();
    arrow.stickImg = &stick;
    arrow.stickBG = &background;
}

// Makes the full-screen area that catches touches, on a separate canvas outside the HUD root. Its
// low sorting order lets the buttons on the field's canvases take a touch first.
void BuildTouchSurface() {
    GameObject& canvas = ui::MakeOverlayCanvas({.name = "TouchCanvas", .sortingOrder = TOUCH_SORT_ORDER});
    // Fully transparent, yet still needed: the image is what a touch can hit. It therefore leaves
    // raycastTarget alone, whereas the HUD's own images turn it off so that touches pass through
    // to what lies beneath.
    Image& surface = ui::MakeImage(
        canvas, {.name = "TouchSurface", .anchors = Anchors::Stretch(), .color = Color{0, 0, 0, 0}});
    surface.gameObject().AddComponent<game::TouchSurface>();
    GameObject::Create("InputManager").AddComponent<game::InputManager>();
}

}  // namespace

// Call it once per scene: each call also makes a touch canvas and an InputManager object, which
// are not under hud and so would be doubled by a second call. The arrow is built after the safe
// area, which makes it the later sibling and draws it over the panels.
void BuildBattleHud(Transform& hud) {
    RectTransform& safe = ui::MakeRect(hud, {.name = "SafeArea", .anchors = Anchors::Stretch()});
    safe.gameObject().AddComponent<game::NotchSafeArea>();
    BuildTurnDisplay(safe);
    BuildShotTimer(safe);
    BuildRoundBanner(safe);
    BuildHints(safe);
    BuildAimArrow(hud);
    BuildTouchSurface();
}

}  // namespace content
