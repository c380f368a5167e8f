/*
 * Builds three templates for the character selection: the card that spins and reveals a character,
 * the badge of a chosen character, and the dot that counts picks. Each fill function lays out a
 * RectTransform root and its children, then attaches a game controller and gives it pointers to
 * the parts it drives. Parts meant to be revealed start collapsed, lowered or inactive, so the
 * starting poses set here and the controllers' animations depend on each other. Character names,
 * pictures and texts are left unset.
 */
#include "content/prefabs/SelectionPrefabs.h"

#include <memory>

#include "content/prefabs/BattleScreenStyle.h"
#include "content/ui/UiBuilder.h"
#include "game/battle/hand/TutorialHand.h"
#include "game/battle/hud/SelectionDotController.h"
#include "game/battle/selection/CharSlotController.h"
#include "game/battle/selection/ChosenCharacter.h"
#include "game/battle/selection/SlotMachineDynamic.h"

namespace content::prefabs {

using namespace engine;
using battle::CARD_NEUTRAL;
using battle::TEXT_DARK;

namespace {

constexpr Vector2 BADGE_SIZE{210.0f, 210.0f};
// Measured from the parent's lower left corner to the badge's centre: at 210 units across, the
// badge covers x = 45 to 255 and y = 335 to 545.
constexpr Vector2 BADGE_POSITION{150.0f, 440.0f};
constexpr Vector2 DOT_SIZE{64.0f, 64.0f};
// The rarity label starts below its home and rises into it.
constexpr float RARITY_LABEL_START_Y = -34.0f;

// Root factory shared by the three prefabs. Their fill functions start by taking the root's
// RectTransform, which a plain Transform root wouldn't provide.
std::unique_ptr<Transform> MakeRectRoot() {
    return std::make_unique<RectTransform>();
}

// Lays out the card from back to front, since later children lie over earlier ones, and wires the
// controllers at the end. The root's own frame image stays a raycast target while the child images
// all opt out, so a tap on the picture or a panel still reaches the card's button.
void FillCard(GameObject& root) {
    RectTransform& card = ui::RectOf(root);
    card.SetSizeDelta(SELECTION_CARD_SIZE);
    Image& frame = root.AddComponent<Image>();
    frame.SetSprite("panel");
    frame.type = Image::Type::Sliced;

    // A negative size on stretched anchors is an inset: -24 leaves 12 units of the frame visible
    // on each side.
    Image& inner = ui::MakeImage(root, {.name = "FrameBG",
                                        .anchors = Anchors::Stretch(),
                                        .size = {-24, -24},
                                        .sprite = "panel_light",
                                        .color = CARD_NEUTRAL,
                                        .type = Image::Type::Sliced,
                                        .raycastTarget = false});
    // Ring, disc and picture are nested by size: 214, 196 and 176. The ring reaches 9 units past
    // the disc on each side, so its changing colour stays visible around it. Change the three
    // sizes and positions together.
    Image& ring = ui::MakeImage(root, {.name = "PictureRing",
                                       .position = {0, 55},
                                       .size = {214, 214},
                                       .sprite = "ring",
                                       .raycastTarget = false});
    Image& disc = ui::MakeImage(root, {.name = "SlotBG",
                                       .position = {0, 55},
                                       .size = {196, 196},
                                       .sprite = "circle",
                                       .color = CARD_NEUTRAL,
                                       .raycastTarget = false});
    // Has no sprite yet; the slot machine component below is given this image to work on. Keeping
    // the aspect lets pictures of different proportions share the square.
    Image& picture = ui::MakeImage(root, {.name = "SlotImage",
                                          .position = {0, 60},
                                          .size = {176, 176},
                                          .raycastTarget = false,
                                          .preserveAspect = true});

    RectTransform& name = ui::MakeRect(
        root, {.name = "NameRect", .anchors = Anchors::Top(), .position = {0, -60}, .size = {302, 68}});
    Image& nameBorder = ui::MakeImage(name, {.name = "NameBorder",
                                             .anchors = Anchors::Stretch(),
                                             .sprite = "panel",
                                             .color = CARD_NEUTRAL,
                                             .type = Image::Type::Sliced,
                                             .raycastTarget = false});
    Text& nameText = ui::MakeText(name, {.name = "NameText",
                                         .anchors = Anchors::Stretch(),
                                         .size = {-16, 0},
                                         .fontSize = 38,
                                         .wrapping = false});
    // Zero width hides the name plate with its border and text, while the object stays active. The
    // controller gets this rect as nameRect and has to widen it for the name to appear.
    name.SetLocalScale({0, 1, 1});

    // The slot stays fixed and only the label inside it is offset. The label starts 34 units below
    // the slot's centre, at -68 - 34 = -102 on the card, and is home when its own y is 0.
    RectTransform& raritySlot =
        ui::MakeRect(root, {.name = "RaritySlot", .position = {0, -68}, .size = {210, 54}});
    RectTransform& rarityLabel = ui::MakeRect(
        raritySlot,
        {.name = "RarityLabel", .anchors = Anchors::Stretch(), .position = {0, RARITY_LABEL_START_Y}});
    ui::MakeImage(rarityLabel, {.name = "RarityPill",
                                .anchors = Anchors::Stretch(),
                                .sprite = "panel_dark",
                                .type = Image::Type::Sliced,
                                .raycastTarget = false});
    Text& rarityText = ui::MakeText(
        rarityLabel,
        {.name = "RarityText", .anchors = Anchors::Stretch(), .fontSize = 38, .wrapping = false});
    // Made after the pill and the text and filling the same rectangle, so it covers both until it
    // is moved or scaled away through rarityBGRect. It is also one of the images whose colour
    // cycles.
    Image& rarityCover = ui::MakeImage(rarityLabel, {.name = "RarityBG",
                                                     .anchors = Anchors::Stretch(),
                                                     .sprite = "panel",
                                                     .type = Image::Type::Sliced,
                                                     .raycastTarget = false});

    // The bottom pivot fixes the panel's lower edge 14 units above the card's. When the height
    // scale goes from 0 to 1 the panel therefore grows upward, to 14 + 128 = 142, instead of
    // opening from its middle.
    Image& info = ui::MakeImage(root, {.name = "BGRect",
                                       .anchors = Anchors::Bottom(),
                                       .pivot = {0.5f, 0.0f},
                                       .position = {0, 14},
                                       .size = {302, 128},
                                       .sprite = "panel",
                                       .type = Image::Type::Sliced,
                                       .raycastTarget = false});
    Text& description = ui::MakeText(info, {.name = "DesText",
                                            .anchors = Anchors::Stretch(),
                                            .size = {-12, -8},
                                            .fontSize = 38,
                                            .color = TEXT_DARK,
                                            .wrapping = false});
    // Scaling the panel flattens the description with it, so the text needs no hiding of its own.
    ui::RectOf(info).SetLocalScale({1, 0, 1});

    // The slot holds the position and the TutorialHand component, while the visible hand is a
    // child that fills it.
    RectTransform& handSlot = ui::MakeRect(root, {.name = "TutorialHand",
                                                  .anchors = Anchors::At(0.5f, 0.5f),
                                                  .position = {70, -20},
                                                  .size = {130, 130}});
    Image& hand = ui::MakeImage(
        handSlot,
        {.name = "Hand", .anchors = Anchors::Stretch(), .sprite = "icon_hand", .raycastTarget = false});

    Button& button = root.AddComponent<Button>();
    // The frame's colour belongs to the colour cycle; a button transition tinting the same image
    // would compete with it.
    button.transition = Selectable::Transition::None;
    game::SlotMachineDynamic& slotMachine = root.AddComponent<game::SlotMachineDynamic>();
    slotMachine.slotImage = &picture;
    handSlot.gameObject().AddComponent<game::TutorialHand>().img = &hand;
    // The controller holds plain pointers into this card's own hierarchy, so a child must not be
    // destroyed separately while the controller still uses it.
    game::CharSlotController& slot = root.AddComponent<game::CharSlotController>();
    slot.button = &button;
    slot.nameText = &nameText;
    slot.rarityText = &rarityText;
    slot.desText = &description;
    slot.rarityLabelRect = &rarityLabel;
    slot.rarityBGRect = &ui::RectOf(rarityCover);
    slot.nameRect = &name;
    slot.bgRect = &ui::RectOf(info);
    slot.slotBG = &disc;
    slot.frameBG = &inner;
    slot.nameBorder = &nameBorder;
    slot.slotMachine = &slotMachine;
    // These three images change colour together during the spin. The inner panel, the disc and the
    // name border are passed as separate fields and start in the neutral colour.
    slot.targetImages = {&frame, &ring, &rarityCover};
    // Copies the shared palette, so a change to one card's list doesn't reach the other cards.
    slot.cycleColors.assign(std::begin(battle::CARD_CYCLE), std::end(battle::CARD_CYCLE));
}

// Lays out the badge as a round background on the root, with a ring and the character's icon over
// it. None of its images takes raycasts, so the badge doesn't block touches on what lies beneath.
void FillBadge(GameObject& root) {
    RectTransform& badge = ui::RectOf(root);
    // In the popup's lower left corner, clear of the player's fields and their labels.
    badge.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    badge.SetAnchoredPosition(BADGE_POSITION);
    badge.SetSizeDelta(BADGE_SIZE);
    // Zero scale makes the badge and its children invisible at first; it has to be scaled up to be
    // seen.
    badge.SetLocalScale(Vector3(0.0f));
    Image& bg = root.AddComponent<Image>();
    bg.SetSprite("circle");
    bg.raycastTarget = false;
    // A positive size on stretched anchors reaches outward: the ring is 210 + 12 = 222 across, 6
    // units past the background on each side. The icon's -30 does the opposite, leaving it 180
    // across.
    Image& border = ui::MakeImage(root, {.name = "Border",
                                         .anchors = Anchors::Stretch(),
                                         .size = {12, 12},
                                         .sprite = "ring",
                                         .raycastTarget = false});
    Image& icon = ui::MakeImage(root, {.name = "CharIcon",
                                       .anchors = Anchors::Stretch(),
                                       .size = {-30, -30},
                                       .raycastTarget = false,
                                       .preserveAspect = true});
    game::ChosenCharacter& chosen = root.AddComponent<game::ChosenCharacter>();
    chosen.charIcon = &icon;
    chosen.bg = &bg;
    chosen.border = &border;
}

// Lays out a dot whose empty look is the root image and its rim, and whose taken look is an extra
// disc on top. Switching the state therefore means showing or hiding one child, without
// recolouring anything.
void FillDot(GameObject& root) {
    ui::RectOf(root).SetSizeDelta(DOT_SIZE);
    Image& dot = root.AddComponent<Image>();
    dot.SetSprite("circle");
    dot.color = battle::DOT_EMPTY;
    dot.raycastTarget = false;
    // A light rim keeps the dark dot apart from dark ground.
    ui::MakeImage(root, {.name = "Rim",
                         .anchors = Anchors::Stretch(),
                         .sprite = "ring",
                         .color = battle::DOT_RIM,
                         .raycastTarget = false});
    // Inset by 8 units on each side, 64 - 16 = 48 across, so the rim still shows around the gold.
    // It starts inactive, which makes a new dot read as empty.
    Image& full = ui::MakeImage(root, {.name = "Full",
                                       .anchors = Anchors::Stretch(),
                                       .size = {-16, -16},
                                       .active = false,
                                       .sprite = "circle",
                                       .color = battle::DOT_FULL,
                                       .raycastTarget = false});
    root.AddComponent<game::SelectionDotController>().fullImg = &full;
}

}  // namespace

Prefab SelectionCardPrefab() {
    return Prefab("SelectionCard", FillCard, MakeRectRoot);
}

Prefab ChosenCharacterPrefab() {
    return Prefab("ChosenCharacter", FillBadge, MakeRectRoot);
}

Prefab SelectionDotPrefab() {
    return Prefab("SelectionDot", FillDot, MakeRectRoot);
}

}  // namespace content::prefabs
