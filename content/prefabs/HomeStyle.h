#pragma once
// Colours and sizes the home scene's screens and prefabs share.

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace content::home {

inline const engine::Color TEXT_DARK{0.16f, 0.18f, 0.27f, 1.0f};
inline const engine::Color TEXT_MUTED{0.38f, 0.42f, 0.52f, 1.0f};
inline const engine::Color TEXT_LIGHT{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color GOLD_TEXT{1.0f, 0.86f, 0.3f, 1.0f};
// Opaque: nothing of the card beneath may show through the lock's text.
inline const engine::Color LOCK_SHADE{0.06f, 0.07f, 0.14f, 1.0f};
inline const engine::Color BAR_SHADE{0.05f, 0.07f, 0.16f, 0.55f};
inline const engine::Color PLAYER_ROW{1.0f, 0.87f, 0.45f, 1.0f};

// A troop card of the collection grid and the deck row.
inline constexpr engine::Vector2 TROOP_CARD_SIZE{310.0f, 380.0f};
// A row of the assign popup's list.
inline constexpr engine::Vector2 TROOP_ROW_SIZE{820.0f, 170.0f};
// A row of the leaderboard.
inline constexpr engine::Vector2 LEADERBOARD_ROW_SIZE{960.0f, 130.0f};

}  // namespace content::home
