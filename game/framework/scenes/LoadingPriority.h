#pragma once
// How much of each frame background loading may take, from least to most.

namespace game {

enum class LoadingPriority : int { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

}  // namespace game
