#pragma once
// The debug overlay of development builds, as an editor would have authored it: the open
// button, and a main view with the log console (filters, clear, the list, the details view),
// the debug-button panel and the frame counter. The entry scene and every test scene build one;
// the first survives scene loads and later copies destroy themselves. Outside development builds
// the overlay switches itself off.

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace content {

inline constexpr int DEBUG_OVERLAY_SORT_ORDER = 2000;  // above the loading screen

engine::GameObject& BuildDebugOverlay();

// The object templates the console and the registry make their entries from.
engine::Prefab LogElementPrefab();
engine::Prefab DebugControlButtonPrefab();

}  // namespace content
