#pragma once
// Numbers as text with a point as the decimal separator, whatever the process's locale: the
// debug readouts must read the same on every device.

#include <string>

#include "engine/math/Math.h"

namespace game::KaltoDebugUtils {

class InvariantFormat {
public:
    // `decimals` digits after the point ("0.00" for 2), rounded; none for 0.
    static std::string Fixed(double value, int decimals);
    // "(x, y, z)" with each component as Fixed.
    static std::string Vector(const engine::Vector3& value, int decimals);
};

}  // namespace game::KaltoDebugUtils
