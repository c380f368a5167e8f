// Full-screen backgrounds (1080 x 1920): flat layers without outlines, so the outlined units
// and interface stand out in front of them.

#include <cstdint>

#include "tools/assetgen/Art.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// Fixed seeds, so every run draws the same picture.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    // Unsigned overflow wraps the state modulo 2^32. The shift drops the low 8 bits, the least
    // random ones in this kind of generator, and the remaining 24 fit a float exactly, giving a
    // fraction below 1. Each call advances the state, so adding or removing a draw changes
    // everything drawn from the same Dice afterwards.
    float Range(float low, float high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * float(state_ >> 8) / float(1u << 24);
    }

private:
    uint32_t state_;
};

// Reaches 10 pixels past both sides, so the band's side edges fall outside the picture. Y grows
// downwards, so top is the smaller value.
Shape Band(float top, float bottom) {
    return RoundRect({-10, top}, {WIDTH + 10.0f, bottom}, 0);
}

void Cloud(Raster& r, Vec2 at, float size) {
    // One fill of the union keeps the opacity even where the parts overlap. For size 60 the side
    // circles sit 54 pixels out with radii 45 and 39, above a base running from 90 left to 96
    // right of the centre.
    r.Fill(Union({Circle(at, size), Circle(at + Vec2{size * 0.9f, size * 0.2f}, size * 0.75f),
                  Circle(at - Vec2{size * 0.9f, -size * 0.25f}, size * 0.65f),
                  RoundRect(at + Vec2{-size * 1.5f, 0}, at + Vec2{size * 1.6f, size * 0.8f}, size * 0.4f)}),
           WHITE.WithAlpha(0.85f));
}

void Skyline(Raster& r, Dice& dice, float baseline, float minHeight, float maxHeight, const Rgba& color,
             const Rgba* windows) {
    // Starts left of the picture and runs past its right side, so buildings are cut off at the
    // edges instead of leaving gaps there. Each building takes three draws: width, height and the
    // gap to the next.
    for (float x = -40; x < WIDTH + 40;) {
        const float width = dice.Range(90, 170);
        const float height = dice.Range(minHeight, maxHeight);
        r.Fill(RoundRect({x, baseline - height}, {x + width, baseline + 2}, 4), color);
        if (windows) {
            // The limits keep windows clear of the right wall and the ground. A building 100 wide
            // and 90 high gets columns at 16 and 50 and a single row 24 below the roof.
            for (float wy = baseline - height + 24; wy < baseline - 30; wy += 42) {
                for (float wx = x + 16; wx < x + width - 28; wx += 34) {
                    r.Fill(RoundRect({wx, wy}, {wx + 16, wy + 22}, 2), *windows);
                }
            }
        }
        x += width + dice.Range(4, 20);
    }
}

void DrawCity(Raster& r) {
    Dice dice(11);
    r.FillGradient(Band(0, 780), Hex(0x6EC3F5), Hex(0xD6F0FF));
    Cloud(r, {220, 220}, 60);
    Cloud(r, {820, 360}, 48);
    Cloud(r, {560, 130}, 36);
    // The pale row goes first, so the darker and generally lower row stands in front of it. Both
    // share one Dice, so the second row continues the sequence of the first.
    Skyline(r, dice, 780, 180, 420, Hex(0xA9CBE3), nullptr);
    const Rgba lit = Hex(0xC9E3F5);
    Skyline(r, dice, 780, 90, 300, Hex(0x6C93B5), &lit);
    // Pavement, road with its markings, pavement.
    r.Fill(Band(776, 860), Hex(0xC3C9D2));
    r.Fill(Band(848, 860), Hex(0x9AA2AF));
    r.Fill(Band(860, 1780), Hex(0x575E6B));
    // The last dash spans 1740 to 1830, past the road's end at 1780; the lower pavement is drawn
    // later and covers the excess.
    for (float y = 940; y < 1760; y += 160) r.Fill(RoundRect({530, y}, {550, y + 90}, 4), Hex(0xE8E2C8));
    // Nine stripes, 60 wide with gaps of 60; the last ends exactly at 1080.
    for (float x = 60; x < WIDTH; x += 120)
        r.Fill(RoundRect({x, 880}, {x + 60, 940}, 4), Hex(0xDADDE3, 0.8f));
    for (float x = 60; x < WIDTH; x += 120)
        r.Fill(RoundRect({x, 1700}, {x + 60, 1760}, 4), Hex(0xDADDE3, 0.8f));
    for (int i = 0; i < 14; ++i) {
        // This range keeps the patches between the two rows of stripes, which end at 940 and begin
        // again at 1700.
        const Vec2 at{dice.Range(40, WIDTH - 40), dice.Range(980, 1650)};
        r.Fill(Ellipse(at, dice.Range(18, 40), dice.Range(6, 12)), Hex(0x4C5260));
    }
    r.Fill(Band(1780, 1930), Hex(0xC3C9D2));
    r.Fill(Band(1780, 1792), Hex(0x9AA2AF));
    for (float x = 90; x < WIDTH; x += 300) {
        r.Fill(Circle({x, 1850}, 44), Hex(0x4E9E58));
        r.Fill(Circle({x + 26, 1830}, 30), Hex(0x62B36B));
    }
}

void DrawDesert(Raster& r) {
    Dice dice(23);
    r.FillGradient(Band(0, 820), Hex(0xF4B868), Hex(0xFCE6B8));
    r.Fill(Circle({790, 300}, 170), Hex(0xFFF4D0, 0.35f));
    r.Fill(Circle({790, 300}, 110), Hex(0xFFF1C1));
    r.Fill(Polygon({{-20, 820}, {-20, 640}, {120, 600}, {260, 610}, {300, 700}, {420, 720}, {460, 820}}),
           Hex(0xD9915B));
    r.Fill(Polygon({{600, 820}, {640, 660}, {760, 630}, {900, 640}, {940, 700}, {1100, 720}, {1100, 820}}),
           Hex(0xCF8650));
    // Starts 20 pixels above the polygons' lower edge at 820, so the sand hides their flat bottoms
    // and the end of the sky.
    r.Fill(Band(800, 1930), Hex(0xE8B56F));
    r.Fill(Ellipse({200, 1000}, 640, 160), Hex(0xDDA45C));
    r.Fill(Ellipse({980, 1300}, 700, 200), Hex(0xE3AE66));
    r.Fill(Ellipse({100, 1700}, 760, 220), Hex(0xD99C55));
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{dice.Range(0, WIDTH), dice.Range(900, 1900)};
        r.Fill(Ellipse(at, dice.Range(4, 12), dice.Range(2, 5)), Hex(0xC88A48, 0.7f));
    }
    for (Vec2 base : {Vec2{150, 930}, Vec2{940, 1100}, Vec2{860, 1820}}) {
        const Rgba cactus = Hex(0x5E9E4F);
        // Subtracting a positive y goes up, and subtracting a negative x goes right. Each arm is
        // two capsules, one outwards and one upwards, and the union gives trunk and arms a single
        // outline.
        r.FillOutlined(Union({Capsule(base, base - Vec2{0, 110}, 18),
                              Capsule(base - Vec2{0, 50}, base - Vec2{45, 60}, 11),
                              Capsule(base - Vec2{45, 60}, base - Vec2{45, 100}, 11),
                              Capsule(base - Vec2{0, 70}, base - Vec2{-40, 80}, 11),
                              Capsule(base - Vec2{-40, 80}, base - Vec2{-40, 115}, 11)}),
                       cactus, Hex(0x3E6E35), 4);
    }
    for (Vec2 at : {Vec2{420, 1180}, Vec2{700, 1560}, Vec2{260, 1480}}) {
        r.FillOutlined(Ellipse(at, 46, 26), Hex(0xB07A4A), Hex(0x8A5A34), 4);
    }
}

void DrawHome(Raster& r) {
    Dice dice(37);
    r.FillGradient(Band(0, 1930), Hex(0x3D6FE0), Hex(0x6A4FD8));
    // Box centres run from -600 to 2000, well beyond both sides of the picture.
    for (float x = -1200; x < WIDTH + 400; x += 260) {
        r.Fill(RoundBox({x + 600, 960}, {60, 1400}, 0, 30), WHITE.WithAlpha(0.05f));
    }
    for (int i = 0; i < 18; ++i) {
        r.Fill(Circle({dice.Range(0, WIDTH), dice.Range(0, HEIGHT)}, dice.Range(30, 120)),
               WHITE.WithAlpha(0.06f));
    }
    r.Fill(Ellipse({540, 1500}, 520, 120), Hex(0x000000, 0.12f));
}

}  // namespace

// Only describes the pictures: nothing is drawn until a recipe's draw function is called with a
// raster. The drawings use fixed coordinates, so changing WIDTH or HEIGHT alone would not rescale
// them.
std::vector<SpriteRecipe> BackgroundSprites() {
    return {{"background_city", WIDTH, HEIGHT, std::nullopt, DrawCity},
            {"background_desert", WIDTH, HEIGHT, std::nullopt, DrawDesert},
            {"background_home", WIDTH, HEIGHT, std::nullopt, DrawHome}};
}

}  // namespace assetgen
