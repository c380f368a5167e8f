/*
 * Builds the template of one leaderboard row. The prefab pairs FillRow with a factory for a
 * RectTransform root; FillRow sizes that root, adds two alternative backgrounds, the rank holder,
 * the texts and the trophy, and finally attaches a LeaderboardEntryView and hands it the parts
 * that differ from row to row. No name, rank or point total is written here, so a fresh row has
 * its layout but no player's data.
 */
#include "content/prefabs/LeaderboardRowPrefab.h"

#include <memory>

#include "content/prefabs/HomeStyle.h"
#include "content/ui/UiBuilder.h"
#include "engine/ui/UIShine.h"
#include "game/home/leaderboard/LeaderboardEntryView.h"

namespace content {

using namespace engine;
using home::TEXT_DARK;

namespace {

// Duration and loop delay together make a cycle of 1.2 + 1.8 = 3 seconds.
constexpr float SHINE_SECONDS = 1.2f;
constexpr float SHINE_REST_SECONDS = 1.8f;
// The medal pictures are 96 pixels square with the disc's centre 14 below the middle.
constexpr float MEDAL_SIZE = 104.0f;
// Scales the offset from picture pixels to row units: 104 * 14 / 96 is about 15.2. It follows
// MEDAL_SIZE, so resizing the medal keeps the disc centred, but a picture with other proportions
// needs new numbers.
constexpr float MEDAL_RAISE = MEDAL_SIZE * 14.0f / 96.0f;

// Makes one full-row background with its own shine, so whichever background is shown can shine
// without the other. The sliced sprite stretches to the row's size without distorting its corners.
GameObject& Background(ui::Parent row, const std::string& name, const std::string& sprite, Color color) {
    Image& background = ui::MakeImage(row, {.name = name,
                                            .anchors = Anchors::Stretch(),
                                            .sprite = sprite,
                                            .color = color,
                                            .type = Image::Type::Sliced,
                                            .raycastTarget = false});
    auto& shine = background.gameObject().AddComponent<UIShine>();
    shine.duration = SHINE_SECONDS;
    shine.loop = true;
    shine.loopDelay = SHINE_REST_SECONDS;
    shine.playOnEnable = true;
    shine.brightness = 0.6f;
    shine.rotation = 20.0f;
    // Starts switched off, so a row has no shine until the component is enabled.
    shine.SetEnabled(false);
    return background.gameObject();
}

void FillRow(GameObject& root) {
    // The row's point is the middle of its left edge: the board places rows by it, and the
    // climb's bounce grows the player's row from it, so the rank and the name stay on the board.
    RectTransform& rect = ui::RectOf(root);
    // Both anchors are the same point, the parent's top left corner, so the size delta below is
    // the row's full size and doesn't follow the parent's width.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta(home::LEADERBOARD_ROW_SIZE);

    // Both backgrounds fill the same rectangle and are left active here; the view receives both.
    // They are made before the other children so that those lie over them.
    GameObject& regular = Background(root, "RegularBG", "panel_light", Color::WHITE);
    GameObject& player = Background(root, "PlayerBG", "panel", home::PLAYER_ROW);

    RectTransform& holder = ui::MakeRect(root, {.name = "RankingHolder",
                                                .anchors = Anchors::At(0.0f, 0.5f),
                                                .position = {90, 0},
                                                .size = {120, 120}});
    // Raised so that its disc, not the whole picture with the ribbon, is centred on the rank,
    // which sits on the name's line.
    Image& medal = ui::MakeImage(holder, {.name = "Medal",
                                          .position = {0, MEDAL_RAISE},
                                          .size = {MEDAL_SIZE, MEDAL_SIZE},
                                          .active = false,
                                          .sprite = "icon_medal_gold",
                                          .raycastTarget = false,
                                          .preserveAspect = true});
    Text& rank = ui::MakeText(holder, {.name = "Rank",
                                       .anchors = Anchors::Stretch(),
                                       .fontSize = 44,
                                       .color = TEXT_DARK,
                                       .wrapping = false});
    // With stretched anchors the size is added to the row's own: 960 - 480 = 480 wide and 130 - 20
    // = 110 high. Shifted 30 left of the middle, the label runs from x = 210 to 690, clear of the
    // rank holder, which ends at 150. Rich text is off so that markup typed into a name shows as
    // plain characters.
    Text& name = ui::MakeText(root, {.name = "Name",
                                     .anchors = Anchors::Stretch(),
                                     .position = {-30, 0},
                                     .size = {-480, -20},
                                     .fontSize = 44,
                                     .alignment = TextAnchor::MiddleLeft,
                                     .color = TEXT_DARK,
                                     .wrapping = false,
                                     .richText = false});
    Text& points = ui::MakeText(root, {.name = "Points",
                                       .anchors = Anchors::At(1.0f, 0.5f),
                                       .position = {-200, 0},
                                       .size = {180, 80},
                                       .fontSize = 44,
                                       .alignment = TextAnchor::MiddleRight,
                                       .color = TEXT_DARK,
                                       .wrapping = false});
    // Spans x = 874 to 946 of the 960, leaving 24 units after the points label's right edge at
    // 850. It looks the same in every row, so the view gets no reference to it.
    ui::MakeImage(root, {.name = "Trophy",
                         .anchors = Anchors::At(1.0f, 0.5f),
                         .position = {-50, 0},
                         .size = {72, 72},
                         .sprite = "icon_trophy",
                         .raycastTarget = false});

    // Added last because it needs the parts built above. A part that is replaced or renamed there
    // must be assigned here again.
    auto& view = root.AddComponent<game::LeaderboardEntryView>();
    view.nameLabel = name;
    view.pointLabel = points;
    view.rankingLabel = rank;
    view.regularBG = regular;
    view.playerBG = player;
    view.rankingHolder = holder.gameObject();
    view.medalImage = medal;
    view.firstMedal = Sprite("icon_medal_gold");
    view.secondMedal = Sprite("icon_medal_silver");
    view.thirdMedal = Sprite("icon_medal_bronze");
}

}  // namespace

Prefab LeaderboardRowPrefab() {
    // FillRow asks for the root's RectTransform at once, so the root has to be created with one
    // instead of a plain Transform.
    return Prefab("LeaderboardRow", FillRow, [] { return std::make_unique<RectTransform>(); });
}

}  // namespace content
