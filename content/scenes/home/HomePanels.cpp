/*
 * Fills the space between the top and menu bars with the troop, play and leaderboard panels, and
 * ties them to the switcher that moves between them. The strip is built first, then its panels,
 * then their contents, and the component that drives them is added last because it needs
 * references to the finished objects. The Play button is handed back from the play panel through
 * the strip to the caller, so code outside can refer to it. The leaderboard panel gets its frame,
 * mask and scrolling here, but no rows: its manager receives a row template and the holder to put
 * them in.
 */
#include "content/Assets.h"
#include "content/prefabs/HomeButtons.h"
#include "content/prefabs/HomeEffects.h"
#include "content/prefabs/HomeStyle.h"
#include "content/prefabs/LeaderboardRowPrefab.h"
#include "content/scenes/home/HomeParts.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/menu/MenuPanelSwitcher.h"
#include "game/home/navigation/GamePlayLoader.h"

namespace content::home {

using namespace engine;

namespace {

// All three panels stretch over the whole strip, so they start out on top of one another; nothing
// here sets them side by side.
RectTransform& Panel(RectTransform& strip, const char* name) {
    return ui::MakeRect(strip, {.name = name, .anchors = Anchors::Stretch()});
}

}  // namespace

Button& BuildPanelStrip(RectTransform& safeArea) {
    RectTransform& strip = ui::MakeRect(safeArea, {.name = "PanelStrip", .anchors = Anchors::Stretch()});
    // Offsets pull the stretched strip in from its parent's edges, which is why the top one is
    // negative. In a safe area 1920 high the strip keeps 1920 - 250 - 190 = 1480.
    strip.SetOffsetMin({0, MENU_BAR_HEIGHT});
    strip.SetOffsetMax({0, -TOP_BAR_HEIGHT});
    RectTransform& troop = Panel(strip, "TroopPanel");
    RectTransform& play = Panel(strip, "PlayPanel");
    RectTransform& leaderboard = Panel(strip, "LeaderboardPanel");
    BuildTroopPanel(troop);
    Button& playButton = BuildPlayPanel(play);
    BuildLeaderboardPanel(leaderboard);

    auto& switcher = strip.gameObject().AddComponent<game::MenuPanelSwitcher>();
    // A panel takes part in switching only through its entry here, so a new menu needs a MenuType,
    // a panel and a pair.
    switcher.pairs = {{game::MenuType::Troop, troop},
                      {game::MenuType::Play, play},
                      {game::MenuType::Leaderboard, leaderboard}};
    switcher.movementEasing = Ease::OutCubic;
    switcher.movementDuration = 0.35f;
    return playButton;
}

Button& BuildPlayPanel(RectTransform& panel) {
    ui::MakeImage(panel, {.name = "Crown",
                          .anchors = Anchors::At(0.5f, 0.74f),
                          .size = {260, 260},
                          .sprite = "icon_crown",
                          .raycastTarget = false});
    ui::MakeText(panel, {.name = "Title",
                         .anchors = Anchors::At(0.5f, 0.6f),
                         .size = {900, 180},
                         .text = "Volley",
                         .fontSize = 150,
                         .wrapping = false});
    Button& play = ui::MakeButton(panel, {.name = "PlayButton",
                                          .anchors = Anchors::At(0.5f, 0.34f),
                                          .size = {600, 220},
                                          .sprite = "button_green",
                                          .label = "PLAY",
                                          .fontSize = 110});
    AddPressFeedback(play, game::HapticManager::Haptic::Medium);
    // The loader keeps a plain pointer to the database that Assets hands out, so that database has
    // to outlive the button.
    play.gameObject().AddComponent<game::GamePlayLoader>().troopDatabase = &Assets::Get().TroopDatabase();
    return play;
}

void BuildLeaderboardPanel(RectTransform& panel) {
    ui::MakeText(panel, {.name = "Title",
                         .anchors = Anchors::StretchWidthAt(1.0f),
                         .position = {0, -50},
                         .size = {-80, 80},
                         .text = "Leaderboard",
                         .fontSize = 56,
                         .wrapping = false});
    Image& view = ui::MakeImage(panel, {.name = "Scroll",
                                        .anchors = Anchors::Stretch(),
                                        .sprite = "panel_dark",
                                        .color = BAR_SHADE,
                                        .type = Image::Type::Sliced});
    ui::RectOf(view).SetOffsetMin({30, 20});
    // The 110 at the top leaves room for the title, which is placed 50 below the panel's upper
    // edge.
    ui::RectOf(view).SetOffsetMax({-30, -110});
    view.gameObject().AddComponent<RectMask2D>();
    // Rows hang from the holder's top-left corner by the middle of their left edge (see
    // LeaderboardRowPrefab), so the focus point sits on that edge too.
    const float rowsLeft = -LEADERBOARD_ROW_SIZE.x * 0.5f;
    // With the pivot at the top left, shifting by half a row centres the column: a row 900 wide
    // would span -450 to 450. The height starts at zero because there are no rows yet.
    RectTransform& holder = ui::MakeRect(view, {.name = "Rows",
                                                .anchors = Anchors::Top(),
                                                .pivot = {0.0f, 1.0f},
                                                .position = {rowsLeft, 0},
                                                .size = {LEADERBOARD_ROW_SIZE.x, 0}});
    // A child of the view and not of the holder, so it stays in place while the rows scroll past
    // it.
    RectTransform& focus =
        ui::MakeRect(view, {.name = "FocusPoint", .position = {rowsLeft, 0}, .size = {10, 10}});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = holder;
    scroll.horizontal = false;

    // Parented to the panel, outside the masked view, so the stars may fly past the list's edges;
    // made after the view, so they draw over it.
    RectTransform& confetti = ui::MakeRect(panel, {.name = "Confetti", .size = {10, 10}});
    UIParticleEffect& burst = AddStarBurst(
        confetti.gameObject(), {.count = 60, .spread = 520.0f, .starSize = 26.0f, .seconds = 1.4f});

    auto& board = panel.gameObject().AddComponent<game::LeaderboardManager>();
    board.topOffset = 20.0f;
    board.bottomOffset = 20.0f;
    board.spacing = 14.0f;
    board.leaderboardData = &Assets::Get().Leaderboard();
    board.viewHolder = holder;
    board.focusPoint = focus;
    board.confeti = burst;
    board.rowTemplate = LeaderboardRowPrefab();
    board.rowTemplateHeight = LEADERBOARD_ROW_SIZE.y;
}

}  // namespace content::home
