// Sliced interface pieces (buttons, panels, card frames, bars) and the white utility sprites
// that are tinted in use.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Art.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

// Builds the recipes for stretchable and tinted interface sprites. InterfaceSprites pairs names
// and sizes with drawing functions that run only when handed a raster, so building the list paints
// nothing. The Draw helpers layer shapes back to front, later fills covering earlier ones, in
// coordinates equal to the recipe's pixels with y down. Resizing a shape or corner therefore means
// checking it against both the image size and the nine-slice border.
constexpr float EDGE = 3.5f;

// The face ends at y 80 and the lip shape at 91, so 11 units of lip show below it. Their union
// grown by EDGE spans 1.5 to 254.5 across and 1.5 to 94.5 down, just inside the 256 x 96 image.
void DrawButton(Raster& raster, const Rgba& face, const Rgba& lip) {
    const Shape top = RoundRect({5, 5}, {251, 80}, 28);
    const Shape bottom = RoundRect({5, 14}, {251, 91}, 28);
    raster.Fill(Union(top, bottom).Offset(EDGE), OUTLINE);
    raster.Fill(bottom, lip);
    raster.Fill(top, face);
    raster.Fill(RoundRect({18, 11}, {238, 32}, 10), WHITE.WithAlpha(0.28f));
}

// `rimAlpha` fades the outline, while `rim` colours the lower lip. The outline is a whole filled
// shape, not a ring, so it also lies beneath `fill`.
void DrawPanel(Raster& raster, const Rgba& fill, const Rgba& rim, float rimAlpha) {
    const Shape outer = RoundRect({4, 4}, {124, 124}, 22);
    raster.Fill(outer.Offset(EDGE), OUTLINE.WithAlpha(rimAlpha));
    raster.Fill(outer, fill);
    // A darker lower lip gives the panel a little depth.
    raster.Fill(Intersect(outer, RoundRect({0, 112}, {128, 128}, 0)), rim);
}

void DrawCard(Raster& raster, const Rgba& frame, const Rgba& frameDark, const Rgba& face) {
    const Shape outer = RoundRect({4, 4}, {252, 356}, 26);
    raster.Fill(outer.Offset(EDGE), OUTLINE);
    raster.Fill(outer, frame);
    raster.Fill(Intersect(outer, RoundRect({0, 330}, {256, 360}, 0)), frameDark);
    const Shape inner = RoundRect({17, 17}, {239, 327}, 16);
    raster.Fill(inner.Offset(2.5f), frameDark);
    raster.Fill(inner, face);
    // This gloss ends at y 40, exactly the card's top border, so slicing does not stretch its
    // height.
    raster.Fill(RoundRect({24, 22}, {232, 40}, 8), WHITE.WithAlpha(0.35f));
    for (Vec2 corner : {Vec2{12, 12}, Vec2{244, 12}, Vec2{12, 344}, Vec2{244, 344}}) {
        raster.Fill(Circle(corner, 3.5f), WHITE.WithAlpha(0.7f));
    }
}

// A spawn area's ground marking, tinted by its side in use: a painted rim with rounded
// corners, a thin line inside it and a light wash over the ground, edged dark so it reads on
// light ground as on dark.
void DrawFieldZone(Raster& raster) {
    const Shape outer = RoundRect({6, 6}, {122, 122}, 30);
    const Shape inside = RoundRect({16, 16}, {112, 112}, 20);
    // Rings are cut out here because a filled outline would darken the translucent middle. The
    // dark ring runs from 3.5 to 18.5 and the white rim from 6 to 16, leaving 2.5 units of dark on
    // either side; the wash then starts at 18.5.
    raster.Fill(Subtract(outer.Offset(2.5f), inside.Offset(-2.5f)), OUTLINE.WithAlpha(0.5f));
    raster.Fill(Subtract(outer, inside), WHITE);
    raster.Fill(inside.Offset(-2.5f), WHITE.WithAlpha(0.3f));
    raster.Fill(Subtract(RoundRect({25, 25}, {103, 103}, 12), RoundRect({28, 28}, {100, 100}, 9)),
                WHITE.WithAlpha(0.55f));
}

// An on/off switch: a pill with its knob at the left (off) or the right (on).
void DrawSwitch(Raster& raster, const Rgba& track, float knobX) {
    // The pill spans x 8 to 192. Knob centres 52 and 148 mirror each other about x 100, so the
    // knob of radius 34 keeps a gap of 10 to the nearer end in both states.
    const Shape pill = Capsule({50, 50}, {150, 50}, 42);
    raster.Fill(pill.Offset(EDGE), OUTLINE);
    raster.Fill(pill, track);
    raster.Fill(RoundRect({30, 16}, {170, 30}, 7), WHITE.WithAlpha(0.25f));
    raster.Fill(Circle({knobX, 52}, 34).Offset(EDGE), OUTLINE);
    raster.Fill(Circle({knobX, 52}, 34), WHITE);
    raster.Fill(Circle({knobX, 60}, 22), Hex(0xDDE3EC));
}

SpriteRecipe Sliced(std::string name, int width, int height, SpriteBorder border,
                    std::function<void(Raster&)> draw) {
    return {std::move(name), width, height, border, std::move(draw)};
}

SpriteRecipe Plain(std::string name, int width, int height, std::function<void(Raster&)> draw) {
    return {std::move(name), width, height, std::nullopt, std::move(draw)};
}

}  // namespace

std::vector<SpriteRecipe> InterfaceSprites() {
    // Border values run left, bottom, right, top. For buttons, bottom 44 starts at y 52, where the
    // face's lower corners begin to curve, and top 36 clears the upper corners, which end at 33;
    // only rows 36 to 52 stretch vertically.
    const SpriteBorder buttonBorder{40, 44, 40, 36};
    const SpriteBorder panelBorder{32, 32, 32, 32};
    const SpriteBorder cardBorder{40, 44, 40, 40};
    struct ButtonColor {
        const char* name;
        uint32_t face, lip;
    };
    std::vector<SpriteRecipe> recipes;
    for (const ButtonColor& b :
         {ButtonColor{"green", 0x4CC552, 0x2F8F35}, ButtonColor{"blue", 0x3D8BF0, 0x2560B5},
          ButtonColor{"red", 0xEF5350, 0xB53030}, ButtonColor{"grey", 0xA3ACB9, 0x6B7280},
          ButtonColor{"yellow", 0xFFCA3A, 0xD9921E}}) {
        const Rgba face = Hex(b.face), lip = Hex(b.lip);
        // The colours are captured by value because the drawing outlives this loop pass.
        recipes.push_back(Sliced(std::string("button_") + b.name, 256, 96, buttonBorder,
                                 [face, lip](Raster& r) { DrawButton(r, face, lip); }));
    }
    recipes.push_back(Plain("switch_off", 200, 100, [](Raster& r) { DrawSwitch(r, Hex(0xA3ACB9), 52); }));
    recipes.push_back(Plain("switch_on", 200, 100, [](Raster& r) { DrawSwitch(r, Hex(0x4CC552), 148); }));
    recipes.push_back(Sliced("panel", 128, 128, panelBorder,
                             [](Raster& r) { DrawPanel(r, Hex(0xFFF8EC), Hex(0xE8DCC6), 1.0f); }));
    recipes.push_back(Sliced("panel_dark", 128, 128, panelBorder, [](Raster& r) {
        DrawPanel(r, Hex(0x2B3245, 0.94f), Hex(0x222838, 0.94f), 1.0f);
    }));
    recipes.push_back(Sliced("panel_light", 128, 128, panelBorder,
                             [](Raster& r) { DrawPanel(r, Hex(0xEEF3FA), Hex(0xD5DEEA), 1.0f); }));
    recipes.push_back(Sliced("field_zone", 128, 128, {40, 40, 40, 40}, DrawFieldZone));
    recipes.push_back(Sliced("card_common", 256, 360, cardBorder,
                             [](Raster& r) { DrawCard(r, Hex(0xB8C0CC), Hex(0x8A93A3), Hex(0xF2F4F7)); }));
    recipes.push_back(Sliced("card_uncommon", 256, 360, cardBorder,
                             [](Raster& r) { DrawCard(r, Hex(0x5CCB6A), Hex(0x3A9446), Hex(0xEFF9F0)); }));
    recipes.push_back(Sliced("card_rare", 256, 360, cardBorder,
                             [](Raster& r) { DrawCard(r, Hex(0x9B6CF0), Hex(0x6A44B8), Hex(0xF4EFFD)); }));

    recipes.push_back(Plain("white", 32, 32, [](Raster& r) {
        r.Fill(RoundRect({-4, -4}, {36, 36}, 0), WHITE);
    }));
    recipes.push_back(Plain("circle", 128, 128, [](Raster& r) { r.Fill(Circle({64, 64}, 63), WHITE); }));
    recipes.push_back(Plain("ring", 128, 128, [](Raster& r) { r.Fill(Ring({64, 64}, 56, 12), WHITE); }));
    recipes.push_back(Plain("dot", 32, 32, [](Raster& r) { r.Fill(Circle({16, 16}, 14), WHITE); }));
    // The radius is half the height and the borders meet at mid-height, so the round ends stay
    // whole and only the middle 32 columns stretch.
    recipes.push_back(Sliced("bar_fill", 64, 32, {16, 16, 16, 16}, [](Raster& r) {
        r.Fill(RoundRect({0, 0}, {64, 32}, 16), WHITE);
    }));
    recipes.push_back(Sliced("bar_back", 64, 32, {16, 16, 16, 16}, [](Raster& r) {
        r.Fill(RoundRect({0, 0}, {64, 32}, 16), OUTLINE.WithAlpha(0.9f));
        r.Fill(RoundRect({4, 4}, {60, 28}, 12), Hex(0x3A4154));
    }));
    recipes.push_back(Plain("vignette", 256, 256, [](Raster& r) {
        r.Paint([](Vec2 p) {
            // Distance is scaled so the middle of an edge is about 1 and a corner about 1.41.
            // Opacity stays 0 up to 0.55, then grows with the square: roughly 0.19 at mid-edge and
            // 0.69 in the corners.
            const Vec2 q = (p - Vec2{128, 128}) / 128.0f;
            const float d = std::clamp((q.Length() - 0.55f) / 0.9f, 0.0f, 1.0f);
            return Hex(0x000000, 0.75f * d * d);
        });
    }));
    return recipes;
}

}  // namespace assetgen
