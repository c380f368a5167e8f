#pragma once
// One row of the home leaderboard: rank (on a medal for the first three), name and points, on a
// plain background or the player's gold one, each with a shine for the first rank.

#include "engine/core/Prefab.h"

namespace content {

engine::Prefab LeaderboardRowPrefab();

}  // namespace content
