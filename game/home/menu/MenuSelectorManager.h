#pragma once
// The home scene's current menu. A tap on a menu button asks for a switch: the old button is
// deselected, the new one selected, and SwitchedToMenuEvent tells the panels and the
// leaderboard. The start menu is selected on the first frame without an event. While
// forceStopSwitch is set (the leaderboard climb) every request is dropped.

#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/home/menu/MenuType.h"

namespace engine {
class RectTransform;
}

namespace game {

class MenuButtonController;

class MenuSelectorManager : public MonoSingleton<MenuSelectorManager> {
public:
    engine::Event<MenuType> SwitchedToMenuEvent;
    MenuType currentMenu = MenuType::Play;  // the start menu until the first switch
    engine::Ref<engine::GameObject> holder;
    bool forceStopSwitch = false;
    std::map<MenuType, engine::Ref<MenuButtonController>> menuDict;

    void Awake() override;
    void Start() override;

    void SwitchToMenu(MenuType menuType);
    // nullptr when no button of that menu was registered.
    engine::RectTransform* GetMenuButtonRect(MenuType menuType) const;

private:
    MenuButtonController* ButtonOf(MenuType menuType) const;
};

}  // namespace game
