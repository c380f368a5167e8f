#pragma once
// The home scene's three menus, in the order of their panels on the strip.

namespace game {

enum class MenuType : int { Troop = 0, Play = 1, Leaderboard = 2 };

}  // namespace game
