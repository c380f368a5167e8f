/*
 * Lays out what appears when a round or a level finishes and connects it to the components that
 * drive it. One plate builder produces both sides of the result panel and returns pointers to
 * their parts in a small struct, from which the decision and stone components are then filled. The
 * win and fail popups share their badge, reward row and home button helpers and differ in texts,
 * sprites and the points line. The result panel is built hidden and its divider flattened, so the
 * two have to be revealed separately.
 */
#include "content/scenes/battle/RoundScreens.h"

#include <string>

#include "content/prefabs/BattleScreenStyle.h"
#include "content/prefabs/RoundPrefabs.h"
#include "content/ui/PopupBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDissolve.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/RewardLister.h"
#include "game/battle/popups/WinPopup.h"
#include "game/battle/round/SectionAnimation.h"
#include "game/battle/round/SectionManager.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/view/NotchSafeArea.h"

namespace content {

using namespace engine;
using battle::TEXT_DARK;
using game::HealthUI;

namespace {

// Seen from its centre the panel reaches from -530 to 530. The badge, the middle line, the rewards
// and the button share out that height from top to bottom.
constexpr Vector2 END_PANEL_SIZE{880, 1060};
constexpr Vector2 PLATE_SIZE{920, 360};
// The plates sit at 330 and -330 and are 360 high, so they span 150 to 510 and -510 to -150. The
// free 300 between them is the divider's length.
constexpr float PLATE_Y = 330.0f;
constexpr int HEARTS_PER_SIDE = 2;
// Distance between heart centres. Hearts are 110 wide, so 140 leaves a gap of 30.
constexpr float HEART_SPACING = 140.0f;
const Color HEART_EDGE{1.0f, 0.55f, 0.3f, 1.0f};
const Color DEFEAT_GREY{0.62f, 0.64f, 0.7f, 1.0f};

// Puts an icon on a pale disc in the upper half of an end panel. The 290 disc is made first so
// that the 230 icon lies over it with a rim of 30 around. Both share the centre at y 225, which
// places the disc between 80 and 370.
Image& BuildBadge(Image& panel, const std::string& sprite, const Color& tint) {
    ui::MakeImage(panel, {.name = "BadgeBack",
                          .position = {0, 225},
                          .size = {290, 290},
                          .sprite = "circle",
                          .color = {0.9f, 0.92f, 1.0f, 1.0f},
                          .raycastTarget = false});
    return ui::MakeImage(panel, {.name = "Badge",
                                 .position = {0, 225},
                                 .size = {230, 230},
                                 .sprite = sprite,
                                 .color = tint,
                                 .raycastTarget = false,
                                 .preserveAspect = true});
}

// The y given is the centre of the reward row, and the title goes 110 above it. With y = -170 the
// row spans -240 to -100 and the title, 60 high and centred at -60, spans -90 to -30, which leaves
// a gap of 10.
game::RewardLister& BuildRewardRow(Image& panel, float y) {
    ui::MakeText(panel, {.name = "RewardTitle",
                         .position = {0, y + 110},
                         .size = {700, 60},
                         .text = "Reward",
                         .fontSize = 44,
                         .color = TEXT_DARK});
    RectTransform& row = ui::MakeRect(panel, {.name = "Rewards", .position = {0, y}, .size = {700, 140}});
    game::RewardLister& lister = row.gameObject().AddComponent<game::RewardLister>();
    // The lister sits on the very row it is given as holder. Nothing is listed at build time; the
    // row stays empty until rewards are known.
    lister.holder = &row;
    lister.displayerTemplate = prefabs::RewardDisplayPrefab();
    return lister;
}

// Used by both end popups. The centre lies 130 above the panel's bottom, which is -400 from the
// middle of a 1060 high panel, so the button spans -480 to -320 and stays 80 below the reward row.
Button& BuildHomeButton(Image& panel, const std::string& sprite, const std::string& label) {
    return ui::MakeButton(panel, {.name = "ReturnButton",
                                  .anchors = Anchors::Bottom(),
                                  .position = {0, 130},
                                  .size = {600, 160},
                                  .sprite = sprite,
                                  .label = label,
                                  .fontSize = 68});
}

// The popup is made without a close button, so the button stored in returnButton is the way out
// that is built here.
void BuildWinPopup(Transform& canvas) {
    auto [popup, panel] = ui::MakePopup<game::WinPopup>(canvas, {.name = "WinPopup",
                                                                 .panelSize = END_PANEL_SIZE,
                                                                 .title = "Victory!",
                                                                 .titleFontSize = 84,
                                                                 .closeButton = false});
    BuildBadge(panel, "icon_crown", Color::WHITE);
    ui::MakeImage(panel, {.name = "PointIcon",
                          .position = {-110, 40},
                          .size = {90, 90},
                          .sprite = "icon_trophy",
                          .raycastTarget = false});
    // Left-aligned from x = -50, so a longer number grows to the right and the trophy, whose right
    // edge is at -65, keeps its distance.
    Text& points = ui::MakeText(panel, {.name = "PointText",
                                        .pivot = {0.0f, 0.5f},
                                        .position = {-50, 40},
                                        .size = {300, 100},
                                        .text = "0",
                                        .fontSize = 76,
                                        .alignment = TextAnchor::MiddleLeft,
                                        .color = TEXT_DARK});
    BuildRewardRow(panel, -170);
    Button& button = BuildHomeButton(panel, "button_green", "Continue");
    popup.returnButton = &button;
    popup.pointText = &points;
}

// Follows the win popup's layout but shows a fixed line where the points would be, so the popup is
// handed its button and no text.
void BuildFailPopup(Transform& canvas) {
    auto [popup, panel] = ui::MakePopup<game::FailPopup>(canvas, {.name = "FailPopup",
                                                                  .panelSize = END_PANEL_SIZE,
                                                                  .title = "Defeat",
                                                                  .titleFontSize = 84,
                                                                  .closeButton = false});
    BuildBadge(panel, "icon_heart", DEFEAT_GREY);
    ui::MakeText(panel, {.name = "Consolation",
                         .position = {0, 40},
                         .size = {760, 100},
                         .text = "Better luck next time",
                         .fontSize = 50,
                         .color = battle::TEXT_DARK});
    BuildRewardRow(panel, -170);
    popup.ReturnButton = &BuildHomeButton(panel, "button_blue", "Return");
}

// Carries a built plate's parts back to the caller, which spreads them over two components. The
// pointers refer to widgets living in the scene, while health is held by value and filled as the
// plate is built. The struct itself is dropped once the panel is wired.
struct Plate {
    RectTransform* rect;
    Text* name;
    Text* points;
    Image* icon;
    HealthUI health;
};

// A side's plate on the result panel: icon, name, points and the hearts it can still lose.
Plate BuildPlate(RectTransform& area, const std::string& name, float y, const Color& colour) {
    Image& plate = ui::MakeImage(area, {.name = name,
                                        .position = {0, y},
                                        .size = PLATE_SIZE,
                                        .sprite = "panel",
                                        .color = colour,
                                        .type = Image::Type::Sliced,
                                        .raycastTarget = false});
    // The disc is centred 175 in and 260 wide, so it covers 45 to 305. The name starts at 330, and
    // the trophy below it has its left edge there too (362 - 32).
    Image& back = ui::MakeImage(plate, {.name = "IconBack",
                                        .anchors = Anchors::At(0.0f, 0.5f),
                                        .position = {175, 0},
                                        .size = {260, 260},
                                        .sprite = "circle",
                                        .color = {1, 1, 1, 0.9f},
                                        .raycastTarget = false});
    // Stretched over the disc with 50 taken off, which leaves a picture of 210 inside the circle
    // of 260.
    Image& icon = ui::MakeImage(back, {.name = "Icon",
                                       .anchors = Anchors::Stretch(),
                                       .size = {-50, -50},
                                       .sprite = "icon_user",
                                       .raycastTarget = false,
                                       .preserveAspect = true});
    // Wrapping off keeps a long name on one line, and rich text off shows any tags in it as plain
    // characters. The dots hold the place until a real name is set.
    Text& label = ui::MakeText(plate, {.name = "Name",
                                       .anchors = Anchors::At(0.0f, 0.5f),
                                       .pivot = {0.0f, 0.5f},
                                       .position = {330, 100},
                                       .size = {560, 90},
                                       .text = "...",
                                       .fontSize = 62,
                                       .alignment = TextAnchor::MiddleLeft,
                                       .wrapping = false,
                                       .richText = false});
    ui::MakeImage(plate, {.name = "TrophyIcon",
                          .anchors = Anchors::At(0.0f, 0.5f),
                          .position = {362, 10},
                          .size = {64, 64},
                          .sprite = "icon_trophy",
                          .raycastTarget = false});
    Text& points = ui::MakeText(plate, {.name = "Points",
                                        .anchors = Anchors::At(0.0f, 0.5f),
                                        .pivot = {0.0f, 0.5f},
                                        .position = {410, 10},
                                        .size = {400, 70},
                                        .text = "0",
                                        .fontSize = 54,
                                        .alignment = TextAnchor::MiddleLeft,
                                        .color = battle::GOLD_TEXT});
    // The values have to follow the field order of Plate; swapping the two texts would still
    // compile. The empty braces start health with default contents, which the lines below fill.
    Plate built{&ui::RectOf(plate), &label, &points, &icon, {}};
    built.health.origin = &ui::RectOf(back);
    // Hearts go in from left to right: i = 0 lands at 380 and i = 1 at 520. The list gets the
    // address of the dissolve component rather than of the image, so a heart's index leads
    // straight to its effect.
    for (int i = 0; i < HEARTS_PER_SIDE; ++i) {
        Image& heart = ui::MakeImage(plate, {.name = "Heart" + std::to_string(i),
                                             .anchors = Anchors::At(0.0f, 0.5f),
                                             .position = {380 + HEART_SPACING * float(i), -100},
                                             .size = {110, 110},
                                             .sprite = "icon_heart",
                                             .raycastTarget = false});
        UIDissolve& dissolve = heart.gameObject().AddComponent<UIDissolve>();
        dissolve.edgeColor = HEART_EDGE;
        dissolve.duration = 0.8f;
        built.health.hearts.emplace_back(&dissolve);
    }
    return built;
}

}  // namespace

// Builds the hierarchy first, then the components on the panel's root. The order counts in two
// places: the plates have to be complete before their health is copied, and the stone animation
// has to exist before the decision component can point to it.
void BuildRoundResultPanel(Transform& canvas) {
    RectTransform& panel = ui::MakeRect(canvas, {.name = "RoundResultPanel", .anchors = Anchors::Stretch()});
    // The backdrop is a child of the full-screen panel, not of the safe area, so the dimming
    // reaches under a notch as well. Unlike the decorative images it does not turn raycastTarget
    // off.
    ui::MakeImage(panel, {.name = "Backdrop",
                          .anchors = Anchors::Stretch(),
                          .sprite = "white",
                          .color = {0.04f, 0.05f, 0.12f, 0.85f}});
    RectTransform& area = ui::MakeRect(panel, {.name = "SafeArea", .anchors = Anchors::Stretch()});
    Plate opponent = BuildPlate(area, "OpponentPlate", PLATE_Y, battle::PRO_DARK);
    Plate player = BuildPlate(area, "PlayerPlate", -PLATE_Y, battle::COP_DARK);
    // The height works out to 2 * 330 - 360 = 300, exactly the gap between the plates, so the
    // divider follows when either constant changes.
    Image& line = ui::MakeImage(area, {.name = "Line",
                                       .size = {16, 2 * PLATE_Y - PLATE_SIZE.y},
                                       .sprite = "white",
                                       .color = battle::GOLD_TEXT,
                                       .raycastTarget = false});
    // A vertical scale of zero makes the divider invisible while its full length stays in the
    // rect's size. Scaling y back to 1 draws it out from plate to plate.
    ui::RectOf(line).SetLocalScale({1, 0, 1});

    area.gameObject().AddComponent<game::NotchSafeArea>();
    GameObject& object = panel.gameObject();
    // The fade sits on the root, so backdrop, plates and divider are hidden and shown together.
    object.AddComponent<CanvasGroup>();
    object.AddComponent<game::CanvasVisibilityController>().startHidden = true;
    game::SectionAnimation& stones = object.AddComponent<game::SectionAnimation>();
    // These are copies, taken after BuildPlate has filled the heart lists. A heart added to the
    // local plates after this point would not reach the component.
    stones.playerUI = player.health;
    stones.opponentUI = opponent.health;
    stones.stoneTemplate = prefabs::StonePrefab();
    game::SectionManager& decision = object.AddComponent<game::SectionManager>();
    decision.playerPanelRect = player.rect;
    decision.playerNameText = player.name;
    decision.playerPointText = player.points;
    decision.opponentPanelRect = opponent.rect;
    decision.opponentNameText = opponent.name;
    decision.opponentPointText = opponent.points;
    // Just the opponent's icon is passed on. The component gets no pointer to the player's, which
    // is built with the same icon_user picture.
    decision.opponentIcon = opponent.icon;
    decision.lineRect = &ui::RectOf(line);
    decision.sectionAnimation = &stones;
}

// Builds both outcomes up front on the same canvas; choosing between them is not done here.
void BuildLevelEndPopups(Transform& canvas) {
    BuildWinPopup(canvas);
    BuildFailPopup(canvas);
}

}  // namespace content
