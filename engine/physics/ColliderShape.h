#pragma once
// The world-space shape of a collider: one of the primitive shapes.

#include <variant>

#include "engine/physics/BoxShape.h"
#include "engine/physics/SphereShape.h"

namespace engine {

using ColliderShape = std::variant<SphereShape, BoxShape>;

}  // namespace engine
