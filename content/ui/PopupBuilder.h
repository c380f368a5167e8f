#pragma once
// A popup as an editor would author one: an object covering its parent with its own canvas, an
// opacity group faded by a CanvasVisibilityController (starting hidden), draw culling while
// faded out, and the popup component; below it a dark backdrop that takes the taps behind the
// panel, and the panel that pops in, with an optional title and close button.
//
//     auto [toast, panel] = ui::MakePopup<game::ToastMessagePopup>(canvas, {.name = "Toast",
//                                                                          .panelSize = {900, 160}});

#include <string>

#include "content/ui/UiBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/ui/PopupAnimator.h"
#include "game/framework/ui/PopupHider.h"
#include "game/framework/ui/PopupRenderOptimizer.h"

namespace content::ui {

inline const engine::Color POPUP_BACKDROP{0.02f, 0.03f, 0.08f, 0.65f};
inline const engine::Color POPUP_TITLE{0.16f, 0.18f, 0.27f, 1.0f};

struct PopupDef {
    std::string name{};
    engine::Vector2 panelPosition{0, 0};
    engine::Vector2 panelSize{900, 900};
    std::string panelSprite = "panel";
    std::string title{};  // empty: no title
    float titleFontSize = 64.0f;
    bool closeButton = true;
    bool backdrop = true;  // off for popups that must not hold up the screen (a toast)
};

template <class TPopup>
struct Popup {
    TPopup& popup;
    engine::Image& panel;
};

// The close button of a panel: a round button in its top-right corner that hides the popup.
inline engine::Button& MakeCloseButton(Parent panel) {
    engine::Button& close = MakeButton(panel, {.name = "Close",
                                               .anchors = Anchors::At(1.0f, 1.0f),
                                               .position = {-20, -20},
                                               .size = {120, 120},
                                               .sprite = "button_red"});
    MakeImage(close, {.name = "Icon", .size = {78, 78}, .sprite = "icon_close", .raycastTarget = false});
    close.gameObject().AddComponent<game::PopupHider>();
    return close;
}

template <class TPopup>
Popup<TPopup> MakePopup(Parent parent, const PopupDef& def) {
    engine::RectTransform& root = MakeRect(parent, {.name = def.name, .anchors = Anchors::Stretch()});
    engine::GameObject& object = root.gameObject();
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<game::CanvasVisibilityController>().startHidden = true;
    object.AddComponent<game::PopupRenderOptimizer>();
    TPopup& popup = object.AddComponent<TPopup>();

    if (def.backdrop) {
        MakeImage(
            root,
            {.name = "Backdrop", .anchors = Anchors::Stretch(), .sprite = "white", .color = POPUP_BACKDROP});
    }
    engine::Image& panel = MakeImage(root, {.name = "Panel",
                                            .position = def.panelPosition,
                                            .size = def.panelSize,
                                            .sprite = def.panelSprite,
                                            .type = engine::Image::Type::Sliced});
    panel.gameObject().AddComponent<game::PopupAnimator>();
    if (!def.title.empty()) {
        MakeText(panel, {.name = "Title",
                         .anchors = Anchors::StretchWidthAt(1.0f),
                         .position = {0, -80},
                         .size = {-200, 110},
                         .text = def.title,
                         .fontSize = def.titleFontSize,
                         .color = POPUP_TITLE});
    }
    if (def.closeButton) MakeCloseButton(panel);
    return {popup, panel};
}

}  // namespace content::ui
