/*
 * Lays the panels out once in Start and then moves the strip itself, so the panels keep their
 * local places. A switch event from MenuSelectorManager is turned into a pair index, and the strip
 * slides to the negative of that panel's offset.
 */
#include "game/home/menu/MenuPanelSwitcher.h"

#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/home/menu/MenuSelectorManager.h"

namespace game {

void MenuPanelSwitcher::Awake() {
    selfRect = dynamic_cast<engine::RectTransform*>(&transform());
}

void MenuPanelSwitcher::Start() {
    CalculatePanelPositions();
    if (MenuSelectorManager::instance)
        MenuSelectorManager::instance->SwitchedToMenuEvent.AddListener(this,
                                                                       &MenuPanelSwitcher::OnMenuSwitched);
}

void MenuPanelSwitcher::OnDestroy() {
    moveTween.Kill();
}

void MenuPanelSwitcher::CalculatePanelPositions() {
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].rect) pairs[i].rect->SetLocalPosition({CalculatePosition(int(i)), 0.0f, 0.0f});
    }
}

float MenuPanelSwitcher::CalculatePosition(int i) const {
    // With a width of 1000 the first three panels sit at -1000, 0 and 1000, so the second is in
    // view while the strip is at 0; showing the third moves the strip to -1000.
    return StripWidth() * float(i - 1);
}

void MenuPanelSwitcher::OnMenuSwitched(MenuType targetMenu) {
    moveTween.Kill();
    const int index = GetMenuIndex(targetMenu);
    moveTween = engine::TweenLocalPositionX(transform(), -CalculatePosition(index), movementDuration)
                    .SetEase(movementEasing);
}

int MenuPanelSwitcher::GetMenuIndex(MenuType targetMenu) const {
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].type == targetMenu) return int(i);
    }
    return -1;
}

float MenuPanelSwitcher::StripWidth() const {
    return selfRect ? selfRect->rect().width : 0.0f;
}

}  // namespace game
