#pragma once
// The two sides of a battle.

namespace game {

enum class CharType : int { None = 0, Cops = 1, Pros = 2 };

}  // namespace game
