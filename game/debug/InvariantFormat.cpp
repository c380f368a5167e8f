#include "game/debug/InvariantFormat.h"

#include <charconv>

namespace game::KaltoDebugUtils {

std::string InvariantFormat::Fixed(double value, int decimals) {
    // to_chars ignores the locale, unlike printf and streams.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) return "?";
    return std::string(text, written.ptr);
}

std::string InvariantFormat::Vector(const engine::Vector3& value, int decimals) {
    // Appended piece by piece: GCC 12 warns (-Wrestrict) about a literal plus a string.
    std::string text(1, '(');
    text.append(Fixed(value.x, decimals)).append(", ");
    text.append(Fixed(value.y, decimals)).append(", ");
    text.append(Fixed(value.z, decimals)).append(1, ')');
    return text;
}

}  // namespace game::KaltoDebugUtils
