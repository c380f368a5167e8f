#pragma once
// Colours the battle's screens and their templates share: the side screen, the VS panel, the
// card selection, the round result and the level's end popups, and the colours by side that
// mark the player's things and the opponent's (the player's take the chosen side's).

#include "engine/math/Color.h"

namespace content::battle {

inline const engine::Color TEXT_DARK{0.16f, 0.18f, 0.27f, 1.0f};
inline const engine::Color TEXT_LIGHT{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color GOLD_TEXT{1.0f, 0.86f, 0.3f, 1.0f};
inline const engine::Color READY_GREEN{0.45f, 0.95f, 0.45f, 1.0f};
inline const engine::Color SCREEN_BACK{0.06f, 0.08f, 0.18f, 0.94f};
inline const engine::Color PANEL_SHADE{0.08f, 0.09f, 0.14f, 0.82f};
inline const engine::Color COP_BLUE{0.24f, 0.48f, 0.88f, 1.0f};
inline const engine::Color COP_DARK{0.14f, 0.27f, 0.5f, 1.0f};
inline const engine::Color PRO_RED{0.88f, 0.32f, 0.23f, 1.0f};
inline const engine::Color PRO_DARK{0.56f, 0.17f, 0.12f, 1.0f};
inline const engine::Color CARD_NEUTRAL{0.2f, 0.23f, 0.33f, 1.0f};
// Pick dots: dark with a light rim, so that they read on any ground; gold once taken.
inline const engine::Color DOT_EMPTY{0.08f, 0.09f, 0.14f, 0.9f};
inline const engine::Color DOT_RIM{1.0f, 1.0f, 1.0f, 0.95f};
inline const engine::Color DOT_FULL{1.0f, 0.82f, 0.3f, 1.0f};

// What marks a side, in the Cops' colour and in the Pros'.
struct SideColours {
    engine::Color cops;
    engine::Color pros;
};
// Bars, icons and banners.
inline const SideColours SIDE_BRIGHT{{0.35f, 0.62f, 1.0f, 1.0f}, {1.0f, 0.42f, 0.35f, 1.0f}};
// Plates behind light text.
inline const SideColours SIDE_DARK{COP_DARK, PRO_DARK};
// Frames round the units' icons.
inline const SideColours SIDE_FRAME{{0.55f, 0.75f, 1.0f, 1.0f}, {1.0f, 0.66f, 0.55f, 1.0f}};

// Per rarity (Common, Uncommon, Rare): the card's main and dark colours.
inline const engine::Color RARITY_MAIN[3] = {
    {0.72f, 0.76f, 0.84f, 1.0f}, {0.32f, 0.8f, 0.4f, 1.0f}, {0.62f, 0.42f, 0.95f, 1.0f}};
inline const engine::Color RARITY_DARK[3] = {
    {0.27f, 0.3f, 0.38f, 1.0f}, {0.12f, 0.36f, 0.18f, 1.0f}, {0.28f, 0.16f, 0.5f, 1.0f}};
// The colours a card's frame runs through before it settles.
inline const engine::Color CARD_CYCLE[4] = {{1.0f, 0.84f, 0.3f, 1.0f},
                                            {0.35f, 0.85f, 1.0f, 1.0f},
                                            {1.0f, 0.4f, 0.6f, 1.0f},
                                            {0.5f, 1.0f, 0.5f, 1.0f}};

}  // namespace content::battle
