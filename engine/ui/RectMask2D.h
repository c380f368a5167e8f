#pragma once
// Clips the drawing of its children, and their pointer hits, to its own rectangle (as seen on
// the screen).

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
