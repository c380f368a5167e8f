#pragma once
// The pieces of the home scene, each built into the parent it is given. Layout for a 1080 x 1920
// portrait canvas: a top bar (profile, gold, settings), the strip of the three menu panels and
// the menu bar at the bottom, all inside the safe area; the popups cover the whole canvas.

#include "content/ui/UiBuilder.h"

namespace engine {
class Button;
}

namespace game {
class MenuSelectorManager;
}

namespace content::home {

inline constexpr float TOP_BAR_HEIGHT = 190.0f;
inline constexpr float MENU_BAR_HEIGHT = 250.0f;

// Profile button, gold counter and settings button.
void BuildTopBar(engine::RectTransform& safeArea);
struct MenuBar {
    game::MenuSelectorManager* selector = nullptr;
    engine::Button* troop = nullptr;
    engine::Button* play = nullptr;
    engine::Button* leaderboard = nullptr;
};

// The three menu buttons; the Play menu is the start menu.
MenuBar BuildMenuBar(engine::RectTransform& safeArea);
// The strip of panels between the bars, with the panels' contents; returns the Play button.
engine::Button& BuildPanelStrip(engine::RectTransform& safeArea);

void BuildTroopPanel(engine::RectTransform& panel);
engine::Button& BuildPlayPanel(engine::RectTransform& panel);
void BuildLeaderboardPanel(engine::RectTransform& panel);

// Troop, assign and new-rank popups.
void BuildProgressPopups(engine::RectTransform& popups);
// Profile, name, settings and toast popups.
void BuildProfilePopups(engine::RectTransform& popups);
// The tutorial's last step: a hand on the Troop menu button, Play and the other tabs held off.
void BuildHomeTutorial(const MenuBar& bar, engine::Button& play);

}  // namespace content::home
