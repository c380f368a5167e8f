#pragma once
// The strip that holds the home menu's full-width panels side by side. On its first frame the
// panels are placed at W x (i - 1) (W the strip's width); each switch slides the strip so that
// the chosen panel fills the screen, starting from wherever a running slide left it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/home/menu/MenuType.h"

namespace engine {
class RectTransform;
}

namespace game {

class MenuPanelSwitcher : public engine::Component {
public:
    struct MenuPanelPair {
        MenuType type = MenuType::Troop;
        engine::Ref<engine::RectTransform> rect;
    };

    std::vector<MenuPanelPair> pairs;  // in strip order, left to right
    engine::Ease movementEasing = engine::Ease::OutCubic;
    float movementDuration = 0.35f;
    engine::Ref<engine::RectTransform> selfRect;
    engine::TweenHandle moveTween;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CalculatePanelPositions();
    float CalculatePosition(int i) const;
    void OnMenuSwitched(MenuType targetMenu);
    // -1 when no pair has that menu.
    int GetMenuIndex(MenuType targetMenu) const;

private:
    float StripWidth() const;
};

}  // namespace game
