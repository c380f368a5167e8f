#include "content/scenes/battle/BattlePanels.h"

#include <string>

#include "content/ui/UiBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/hud/SelectionDotController.h"
#include "game/battle/selection/CharacterSellectionPopup.h"
#include "game/battle/selection/EnemySelectionPopupUp.h"
#include "game/framework/ui/CanvasVisibilityController.h"

namespace content {

using namespace engine;

namespace {

constexpr int OPPONENT_DOTS = 3;
const Color PANEL_BACK{0.08f, 0.09f, 0.12f, 0.8f};
const Color DOT_EMPTY{1.0f, 1.0f, 1.0f, 0.35f};
const Color DOT_FULL{1.0f, 0.45f, 0.35f, 1.0f};
const Color READY{0.45f, 0.95f, 0.45f, 1.0f};

game::CanvasVisibilityController& AddHiddenFade(GameObject& object) {
    object.AddComponent<CanvasGroup>();
    game::CanvasVisibilityController& fade = object.AddComponent<game::CanvasVisibilityController>();
    fade.startHidden = true;
    return fade;
}

void BuildSelectionPopup(Transform& hud) {
    RectTransform& popup =
        ui::MakeRect(hud, {.name = "CharacterSellectionPopup", .anchors = Anchors::Stretch()});
    Text& ready = ui::MakeText(popup, {.name = "PlayerReadyText",
                                       .anchors = Anchors::At(0.5f, 0.2f),
                                       .size = {700, 120},
                                       .active = false,
                                       .text = "Ready!",
                                       .fontSize = 90,
                                       .color = READY});
    AddHiddenFade(popup.gameObject());
    game::CharacterSellectionPopup& selection =
        popup.gameObject().AddComponent<game::CharacterSellectionPopup>();
    selection.PlayerReadyText = &ui::RectOf(ready);
}

game::SelectionDotController& BuildDot(Transform& row, int index) {
    Image& dot = ui::MakeImage(row, {.name = "Dot" + std::to_string(index),
                                     .anchors = Anchors::At(0.5f, 0.5f),
                                     .position = {float(index - 1) * 70.0f, 0},
                                     .size = {48, 48},
                                     .sprite = "circle",
                                     .color = DOT_EMPTY,
                                     .raycastTarget = false});
    Image& full = ui::MakeImage(dot, {.name = "Full",
                                      .anchors = Anchors::Stretch(),
                                      .active = false,
                                      .sprite = "circle",
                                      .color = DOT_FULL,
                                      .raycastTarget = false});
    game::SelectionDotController& controller = dot.gameObject().AddComponent<game::SelectionDotController>();
    controller.fullImg = &full;
    return controller;
}

void BuildOpponentPanel(Transform& hud) {
    Image& panel = ui::MakeImage(hud, {.name = "EnemySelectionPopupUp",
                                       .anchors = Anchors::At(1.0f, 1.0f),
                                       .pivot = {1.0f, 1.0f},
                                       .position = {-30, -200},
                                       .size = {300, 300},
                                       .sprite = "panel_dark",
                                       .color = PANEL_BACK,
                                       .type = Image::Type::Sliced,
                                       .raycastTarget = false});
    RectTransform& view = ui::MakeRect(panel, {.name = "CameraRenderTransform",
                                               .anchors = Anchors::At(0.5f, 1.0f),
                                               .pivot = {0.5f, 1.0f},
                                               .position = {0, -20},
                                               .size = {260, 180}});
    RectTransform& dots = ui::MakeRect(
        panel, {.name = "Dots", .anchors = Anchors::At(0.5f, 0.0f), .position = {0, 70}, .size = {260, 60}});
    Text& ready = ui::MakeText(panel, {.name = "OpponentsReady",
                                       .anchors = Anchors::At(0.5f, 0.0f),
                                       .position = {0, 25},
                                       .size = {260, 50},
                                       .active = false,
                                       .text = "Ready",
                                       .fontSize = 40,
                                       .color = READY});

    AddHiddenFade(panel.gameObject());
    game::EnemySelectionPopupUp& opponent = panel.gameObject().AddComponent<game::EnemySelectionPopupUp>();
    opponent.CameraRenderTransform = &view;
    opponent.opponentsReadyHolder = &ui::RectOf(ready);
    for (int i = 0; i < OPPONENT_DOTS; ++i) opponent.selectionDotControllers.emplace_back(&BuildDot(dots, i));
}

}  // namespace

void BuildPickPanels(Transform& hud) {
    BuildSelectionPopup(hud);
    BuildOpponentPanel(hud);
}

}  // namespace content
