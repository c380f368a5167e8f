/*
 * Maps menu types to buttons and moves the selection between them. Awake fills the map from the
 * child buttons, Start selects the one for currentMenu, and SwitchToMenu does the later changes.
 */
#include "game/home/menu/MenuSelectorManager.h"

#include "engine/ui/RectTransform.h"
#include "game/home/menu/MenuButtonController.h"

namespace game {

void MenuSelectorManager::Awake() {
    MonoSingleton::Awake();
    // A stray instance registers no buttons.
    if (IsStray()) return;
    // A later button of a menu replaces an earlier one.
    for (MenuButtonController* button : gameObject().GetComponentsInChildren<MenuButtonController>())
        menuDict[button->menuType] = button;
}

void MenuSelectorManager::Start() {
    if (MenuButtonController* button = ButtonOf(currentMenu)) button->SetToSelected();
}

void MenuSelectorManager::SwitchToMenu(MenuType menuType) {
    if (forceStopSwitch) return;
    if (menuType == currentMenu) return;
    if (MenuButtonController* old = ButtonOf(currentMenu)) old->SetToDeselected();
    if (MenuButtonController* chosen = ButtonOf(menuType)) chosen->SetToSelected();
    // Stored before the event goes out, so a listener that reads currentMenu already sees the new
    // menu; a menu without a button still becomes current.
    currentMenu = menuType;
    SwitchedToMenuEvent.Raise(menuType);
}

engine::RectTransform* MenuSelectorManager::GetMenuButtonRect(MenuType menuType) const {
    MenuButtonController* button = ButtonOf(menuType);
    return button ? button->GetButtonRect() : nullptr;
}

MenuButtonController* MenuSelectorManager::ButtonOf(MenuType menuType) const {
    auto found = menuDict.find(menuType);
    return found != menuDict.end() ? found->second.Get() : nullptr;
}

}  // namespace game
