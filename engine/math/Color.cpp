/*
 * Blends colours and converts them to and from HSV, 8-bit and hex forms. Arithmetic leaves
 * components unclamped; they are forced into range only on the way to bytes, which hex output also
 * passes through. The two HSV conversions are inverses built on the same six hue sectors.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    // Alpha is blended like the rest. A t outside [0, 1] extrapolates: 0 to 1 at 1.5 gives 1.5.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return exactly 1 when a tiny negative hue rounds up. Sector 6 would fall to the
    // default case and turn red into magenta.
    if (sector >= 6.0f) sector = 0.0f;
    int index = static_cast<int>(sector);
    float fraction = sector - static_cast<float>(index);
    // Within a sector one component stays at v, one at the floor p, and the third falls along q or
    // rises along t. Hue 0.5 with s = v = 1 gives sector 3, p = 0, q = 1: cyan.
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * fraction);
    float t = v * (1.0f - s * (1.0f - fraction));
    switch (index) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float range = max - min;
    v = max;
    s = max > 0.0f ? range / max : 0.0f;
    // Greys have no hue, and the divisions below would be by zero.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // Red, green and blue sit at sectors 0, 2 and 4. Magenta (1, 0, 1) gives -1 here, which Repeat
    // wraps to 5/6.
    if (max == color.r) {
        sector = (color.g - color.b) / range;
    } else if (max == color.g) {
        sector = 2.0f + (color.b - color.r) / range;
    } else {
        sector = 4.0f + (color.r - color.g) / range;
    }
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Six digits leave alpha opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        // `out` is assigned only after all the digits have passed, so a bad one late in the text
        // changes nothing.
        if (high < 0 || low < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    return true;
}

std::string Color::ToHexRGBA() const {
    Color32 c = Color32::FromColor(*this);
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color operator*(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
Color operator*(float k, const Color& c) {
    return c * k;
}
Color operator/(const Color& c, float k) {
    return {c.r / k, c.g / k, c.b / k, c.a / k};
}

Color32 Color32::FromColor(const Color& color) {
    // Clamping first keeps the cast from wrapping. 0.5 becomes 127.5, which rounds to 128, or "80"
    // in hex.
    auto byte = [](float value) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
