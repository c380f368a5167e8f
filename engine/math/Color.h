#pragma once
// Linear RGBA colours with components in [0, 1] (not clamped), and 8-bit colours.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color WHITE, BLACK, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA, GRAY, CLEAR;

    static Color Lerp(const Color& from, const Color& to, float t);  // t clamped to [0, 1]
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // Hue, saturation and value each in [0, 1]; alpha 1.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);

    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional, digits in either case); false leaves `out`.
    static bool TryParseHex(std::string_view text, Color& out);
    std::string ToHexRGBA() const;  // "RRGGBBAA", upper case

    friend bool operator==(const Color&, const Color&) = default;
};

Color operator+(const Color& a, const Color& b);
Color operator-(const Color& a, const Color& b);
Color operator*(const Color& a, const Color& b);  // per component
Color operator*(const Color& c, float k);
Color operator*(float k, const Color& c);
Color operator/(const Color& c, float k);

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::BLUE{0, 0, 1, 1};
inline constexpr Color Color::YELLOW{1, 1, 0, 1};
inline constexpr Color Color::CYAN{0, 1, 1, 1};
inline constexpr Color Color::MAGENTA{1, 0, 1, 1};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // Components are clamped to [0, 1] and rounded to the nearest step.
    static Color32 FromColor(const Color& color);
    Color ToColor() const;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
