#pragma once
// The pieces of the home scene, each built into the parent it is given. Layout for a 1080 x 1920
// portrait canvas: a top bar (profile, gold, settings), the strip of the three menu panels and
// the menu bar at the bottom, all inside the safe area; the popups cover the whole canvas.

#include "content/ui/UiBuilder.h"

namespace game {
class MenuSelectorManager;
}

namespace content::home {

inline constexpr float TOP_BAR_HEIGHT = 190.0f;
inline constexpr float MENU_BAR_HEIGHT = 250.0f;

// Profile button, gold counter and settings button.
void BuildTopBar(engine::RectTransform& safeArea);
// The three menu buttons; the Play menu is the start menu.
game::MenuSelectorManager& BuildMenuBar(engine::RectTransform& safeArea);
// The strip of panels between the bars, with the panels' contents.
void BuildPanelStrip(engine::RectTransform& safeArea);

void BuildTroopPanel(engine::RectTransform& panel);
void BuildPlayPanel(engine::RectTransform& panel);
void BuildLeaderboardPanel(engine::RectTransform& panel);

// Troop, assign and new-rank popups.
void BuildProgressPopups(engine::RectTransform& popups);
// Profile, name, settings and toast popups.
void BuildProfilePopups(engine::RectTransform& popups);

}  // namespace content::home
