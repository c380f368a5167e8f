#include "content/scenes/battle/RoundScreens.h"

#include <string>

#include "content/prefabs/BattleScreenStyle.h"
#include "content/prefabs/RoundPrefabs.h"
#include "content/ui/PopupBuilder.h"
#include "game/battle/popups/FailPopup.h"
#include "game/battle/popups/RewardLister.h"
#include "game/battle/popups/WinPopup.h"

namespace content {

using namespace engine;
using battle::TEXT_DARK;

namespace {

constexpr Vector2 END_PANEL_SIZE{880, 1060};
const Color DEFEAT_GREY{0.62f, 0.64f, 0.7f, 1.0f};

Image& BuildBadge(Image& panel, const std::string& sprite, const Color& tint) {
    ui::MakeImage(panel, {.name = "BadgeBack",
                          .position = {0, 250},
                          .size = {290, 290},
                          .sprite = "circle",
                          .color = {0.9f, 0.92f, 1.0f, 1.0f},
                          .raycastTarget = false});
    return ui::MakeImage(panel, {.name = "Badge",
                                 .position = {0, 250},
                                 .size = {230, 230},
                                 .sprite = sprite,
                                 .color = tint,
                                 .raycastTarget = false,
                                 .preserveAspect = true});
}

game::RewardLister& BuildRewardRow(Image& panel, float y) {
    ui::MakeText(panel, {.name = "RewardTitle",
                         .position = {0, y + 110},
                         .size = {700, 60},
                         .text = "Reward",
                         .fontSize = 44,
                         .color = TEXT_DARK});
    RectTransform& row = ui::MakeRect(panel, {.name = "Rewards", .position = {0, y}, .size = {700, 140}});
    game::RewardLister& lister = row.gameObject().AddComponent<game::RewardLister>();
    lister.holder = &row;
    lister.displayerTemplate = prefabs::RewardDisplayPrefab();
    return lister;
}

Button& BuildHomeButton(Image& panel, const std::string& sprite, const std::string& label) {
    return ui::MakeButton(panel, {.name = "ReturnButton",
                                  .anchors = Anchors::Bottom(),
                                  .position = {0, 130},
                                  .size = {600, 160},
                                  .sprite = sprite,
                                  .label = label,
                                  .fontSize = 68});
}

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

}  // namespace

void BuildLevelEndPopups(Transform& canvas) {
    BuildWinPopup(canvas);
    BuildFailPopup(canvas);
}

}  // namespace content
