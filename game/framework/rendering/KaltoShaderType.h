#pragma once
// The two surface settings the framework's materials switch between.

namespace game {

enum class KaltoShaderType : int { Opaque = 0, Transparent = 1 };

}  // namespace game
