// Icons in a 96 x 96 square: a dark outline round flat shapes. The ones that sit on coloured
// buttons (play, settings, sound, ...) are white; the rest carry their own colours.

#include <cmath>

#include "tools/assetgen/Art.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

// Border width in design units. It lies outside the shape, so a shape that stays 4 units clear of
// the square keeps its whole border inside the image.
constexpr float EDGE = 4.0f;

// Paints the grown shape in the outline colour, then the shape itself on top. A later part also
// lays its border over earlier parts, so call order decides what is in front. Details without a
// border use Fill directly.
void Part(Raster& r, const Shape& shape, const Rgba& color) {
    r.FillOutlined(shape, color, OUTLINE, EDGE);
}

Shape Heart(Vec2 c, float size) {
    return Union({Circle({c.x - size * 0.5f, c.y - size * 0.25f}, size * 0.55f),
                  Circle({c.x + size * 0.5f, c.y - size * 0.25f}, size * 0.55f),
                  Polygon({{c.x - size * 1.02f, c.y - size * 0.05f},
                           {c.x + size * 1.02f, c.y - size * 0.05f},
                           {c.x, c.y + size * 1.05f}})});
}

// The cone starts at x 26, inside the box that ends at x 32. The overlap keeps the outline from
// drawing a seam between them.
Shape Speaker() {
    return Union(RoundRect({14, 36}, {32, 60}, 3), Polygon({{26, 36}, {48, 18}, {48, 78}, {26, 60}}));
}

// The part of a ring to the right of x = `fromX`.
Shape Arc(Vec2 centre, float radius, float thickness, float fromX) {
    // The half plane needs a box because it has no bounds of its own, and Intersect uses it to
    // limit the pixels visited. Radius 16 with thickness 6 covers 13 to 19 units from the centre,
    // cut off left of `fromX`.
    return Intersect(Ring(centre, radius, thickness), HalfPlane({fromX, 0}, {1, 0},
                                                                {{fromX, centre.y - radius - thickness},
                                                                 {96, centre.y + radius + thickness}}));
}

Shape Gear(Vec2 c, float radius) {
    std::vector<Shape> teeth{Circle(c, radius)};
    // Eight steps of 45 degrees close the circle. The same angle turns a tooth's position and its
    // box, so its long side points outward. With radius 26 a tooth runs from 23 to 37 units from
    // the centre, its root buried in the disc.
    for (int i = 0; i < 8; ++i) {
        const float degrees = 45.0f * float(i);
        teeth.push_back(RoundBox(c + Vec2{radius + 4, 0}.Rotated(degrees), {7, 6.5f}, 2, degrees));
    }
    // The hole is cut after the union so that nothing fills it again. At radius 26 it is 10.92
    // wide from its centre, and the 4 unit border that Part adds also grows into it, leaving 6.92
    // clear.
    return Subtract(Union(teeth), Circle(c, radius * 0.42f));
}

// `half` is the reach along x and y, while `width` is the capsule radius, so an arm is twice that
// thick. Half 24 and width 9 give arms 18 thick that span 15 to 81 round a centre of 48.
Shape Cross(Vec2 c, float half, float width) {
    return Union(Capsule(c - Vec2{half, half}, c + Vec2{half, half}, width),
                 Capsule(c + Vec2{-half, half}, c + Vec2{half, -half}, width));
}

// Adds the name prefix and leaves the slice border empty, so "heart" becomes "icon_heart". The
// drawing function is stored here and not run.
SpriteRecipe Icon(const std::string& name, std::function<void(Raster&)> draw) {
    return {"icon_" + name, 96, 96, std::nullopt, std::move(draw)};
}

void Coin(Raster& r) {
    // The dark disc is centred 4 units lower than the face and is 2 units larger. It shows for 6
    // units at the bottom (88 against 82), which gives the coin its thickness.
    Part(r, Circle({48, 50}, 38), GOLD_DARK);
    r.Fill(Circle({48, 46}, 36), GOLD);
    r.Fill(Ring({48, 46}, 26, 4), GOLD_DARK);
    r.Fill(Star({48, 46}, 5, 15, 6.5f), GOLD_DARK);
    r.Fill(Ellipse({34, 30}, 8, 5), WHITE.WithAlpha(0.5f));
}

// A ribboned medal of one metal; the rank medals of the leaderboard.
std::function<void(Raster&)> Medal(Rgba metal, Rgba metalDark) {
    // The colours are captured by value because the returned function outlives this call.
    return [metal, metalDark](Raster& r) {
        Part(r, Polygon({{22, 6}, {40, 6}, {56, 44}, {40, 50}}), Hex(0xEF4B4B));
        Part(r, Polygon({{74, 6}, {56, 6}, {40, 44}, {56, 50}}), Hex(0x3D7BE0));
        // Drawn after the ribbons so the disc, whose top is at y 34, covers their lower ends at y
        // 44 to 50.
        Part(r, Circle({48, 62}, 28), metal);
        r.Fill(Ring({48, 62}, 20, 3), metalDark);
        r.Fill(Ellipse({38, 50}, 7, 4), WHITE.WithAlpha(0.5f));
    };
}

}  // namespace

std::vector<SpriteRecipe> IconSprites() {
    // The lambdas below copy these colours, since the locals are gone by the time a recipe draws.
    const Rgba red = Hex(0xEF4B4B), green = Hex(0x4CC552), grey = Hex(0xC9D1DC);
    // The second entry is built by hand because Icon would put its prefix before the name.
    return {
        Icon("gold", Coin),
        // The coin as the text system's inline sprite: "{0} <sprite name=Gold>".
        SpriteRecipe{"Gold", 96, 96, std::nullopt, Coin},
        Icon("medal_gold", Medal(GOLD, GOLD_DARK)),
        Icon("medal_silver", Medal(Hex(0xD9DEE6), Hex(0x8E97A6))),
        Icon("medal_bronze", Medal(Hex(0xE09A5C), Hex(0x9A5A2A))),
        Icon("heart",
             [red](Raster& r) {
                 Part(r, Heart({48, 44}, 30), red);
                 r.Fill(Ellipse({33, 30}, 7, 5), WHITE.WithAlpha(0.5f));
             }),
        Icon("medal",
             [red](Raster& r) {
                 Part(r, Polygon({{22, 6}, {40, 6}, {56, 44}, {40, 50}}), red);
                 Part(r, Polygon({{74, 6}, {56, 6}, {40, 44}, {56, 50}}), Hex(0x3D7BE0));
                 // Same ribbons as Medal, with a disc 2 units smaller and a star in place of the
                 // ring. The disc must follow the ribbons to hide where they end.
                 Part(r, Circle({48, 62}, 26), GOLD);
                 r.Fill(Star({48, 62}, 5, 15, 6.5f), GOLD_DARK);
             }),
        Icon("clock",
             [](Raster& r) {
                 Part(r, Circle({48, 50}, 38), WHITE);
                 r.Fill(Ring({48, 50}, 31, 3), Hex(0xC9D1DC));
                 // Both hands start at the centre, one 24 units long and the other about 18. The
                 // hub comes last, and its radius of 5 covers their 3.5 unit round ends.
                 r.Fill(Capsule({48, 50}, {48, 26}, 3.5f), OUTLINE);
                 r.Fill(Capsule({48, 50}, {64, 58}, 3.5f), OUTLINE);
                 r.Fill(Circle({48, 50}, 5), Hex(0xEF4B4B));
             }),
        Icon("lock",
             [grey](Raster& r) {
                 // With y down, an inside direction of (0, -1) keeps what lies above y 44, so the
                 // ring becomes the arch of the shackle.
                 Part(r, Intersect(Ring({48, 40}, 19, 9), HalfPlane({0, 44}, {0, -1}, {{20, 10}, {76, 44}})),
                      grey);
                 // The legs continue the arch: x 29 and 67 are 19 either side of 48, the ring's
                 // radius, and 4.5 is half its thickness. They reach y 52.5, and the body drawn
                 // next hides them from y 44 down.
                 Part(r, Capsule({29, 40}, {29, 48}, 4.5f), grey);
                 Part(r, Capsule({67, 40}, {67, 48}, 4.5f), grey);
                 Part(r, RoundRect({16, 44}, {80, 88}, 10), GOLD);
                 r.Fill(Circle({48, 62}, 6), OUTLINE);
                 r.Fill(RoundRect({45, 62}, {51, 76}, 2), OUTLINE);
             }),
        Icon("star",
             [](Raster& r) {
                 // The extra offset rounds the star's points before the border is added. A point
                 // therefore ends 42 + 2 + 4 = 48 units from the centre.
                 Part(r, Star({48, 52}, 5, 42, 19).Offset(2), GOLD);
                 r.Fill(Star({48, 52}, 5, 22, 10), WHITE.WithAlpha(0.3f));
             }),
        Icon("check",
             [green](Raster& r) {
                 // The two strokes share the end point (40, 70), which makes a round elbow, and
                 // the union keeps the border from crossing it.
                 Part(r, Union(Capsule({20, 50}, {40, 70}, 8), Capsule({40, 70}, {78, 26}, 8)), green);
             }),
        Icon("close",
             [red](Raster& r) {
                 Part(r, Cross({48, 48}, 24, 9), red);
             }),
        Icon("settings",
             [](Raster& r) {
                 Part(r, Gear({48, 48}, 26), WHITE);
             }),
        Icon("trophy",
             [](Raster& r) {
                 Part(r, Ring({22, 32}, 12, 6), GOLD_DARK);
                 Part(r, Ring({74, 32}, 12, 6), GOLD_DARK);
                 Part(r, RoundRect({30, 70}, {66, 78}, 2), GOLD_DARK);
                 Part(r, RoundRect({22, 78}, {74, 90}, 4), Hex(0x8A5A34));
                 // The half plane keeps the lower half of the circle as the bowl, ending at y 50.
                 // The stem starts at y 56, and the 4 unit borders of both meet across that gap as
                 // a dark band.
                 Part(
                     r,
                     Union(RoundRect({42, 56}, {54, 72}, 2),
                           Intersect(Circle({48, 20}, 30), HalfPlane({0, 20}, {0, 1}, {{18, 20}, {78, 50}}))),
                     GOLD);
                 // The rim has the bowl's full width, x 18 to 78, and ends where the bowl begins,
                 // so it covers the border along the flat cut.
                 Part(r, RoundRect({18, 8}, {78, 20}, 3), GOLD);
                 r.Fill(Star({48, 32}, 5, 10, 4.5f), WHITE.WithAlpha(0.6f));
             }),
        Icon("deck",
             [](Raster& r) {
                 // Back to front: the cards turn by 16 degrees and shift by (8, -2) from one to
                 // the next, which fans them out.
                 Part(r, RoundBox({40, 52}, {20, 28}, 5, -16), Hex(0xB8C0CC));
                 Part(r, RoundBox({48, 50}, {20, 28}, 5, 0), Hex(0x5CCB6A));
                 Part(r, RoundBox({56, 48}, {20, 28}, 5, 16), WHITE);
                 // The star turns with the front card: -90 degrees is the upright card's long
                 // axis, and adding the card's 16 gives -74.
                 r.Fill(Star({56, 48}, 5, 10, 4.5f, -74), GOLD);
             }),
        Icon("play",
             [](Raster& r) {
                 // The offset rounds the sharp corners. With the border, the right tip moves from
                 // x 78 to 86.
                 Part(r, Polygon({{30, 18}, {78, 48}, {30, 78}}).Offset(4), WHITE);
             }),
        Icon("sound_on",
             [](Raster& r) {
                 Part(r, Speaker(), WHITE);
                 // Both arcs share a centre, and the larger one is cut further right, at x 60
                 // instead of 54.
                 Part(r, Arc({46, 48}, 16, 6, 54), WHITE);
                 Part(r, Arc({46, 48}, 30, 6, 60), WHITE);
             }),
        Icon("sound_off",
             [red](Raster& r) {
                 Part(r, Speaker(), WHITE);
                 Part(r, Cross({70, 48}, 11, 4.5f), red);
             }),
        Icon("vibration",
             [](Raster& r) {
                 Part(r, RoundRect({32, 12}, {64, 84}, 7), WHITE);
                 r.Fill(RoundRect({38, 20}, {58, 70}, 3), Hex(0x9FB3CC));
                 // One pass for the left side and one for the right. The zigzags start at x 20 and
                 // 76 and bend away from the phone, to 14 and 82.
                 for (float side : {-1.0f, 1.0f}) {
                     const float x = 48 + side * 28;
                     Part(r,
                          Union({Capsule({x, 26}, {x + side * 6, 36}, 2.5f),
                                 Capsule({x + side * 6, 36}, {x, 46}, 2.5f),
                                 Capsule({x, 46}, {x + side * 6, 56}, 2.5f),
                                 Capsule({x + side * 6, 56}, {x, 66}, 2.5f)}),
                          WHITE);
                 }
             }),
        Icon("arrow",
             [](Raster& r) {
                 // The offset rounds the head alone and moves its back edge to x 48, well inside
                 // the shaft that ends at 56.
                 Part(r,
                      Union(RoundRect({12, 38}, {56, 58}, 4),
                            Polygon({{50, 16}, {86, 48}, {50, 80}}).Offset(2)),
                      WHITE);
             }),
        Icon("hand",
             [](Raster& r) {
                 // A pointing hand for the tutorial, finger up.
                 const Rgba glove = WHITE;
                 // Fingers, palm and thumb are merged first so that one border follows the whole
                 // silhouette.
                 Part(r,
                      Union({Capsule({44, 12}, {44, 50}, 8), RoundRect({30, 44}, {74, 86}, 14),
                             Capsule({58, 46}, {58, 52}, 8), Capsule({70, 50}, {70, 56}, 7),
                             Capsule({26, 60}, {34, 70}, 7)}),
                      glove);
                 // The union leaves no lines inside the hand, so these two creases separate the
                 // fingers centred at x 44, 58 and 70.
                 r.Fill(Capsule({52, 58}, {52, 62}, 1.5f), Hex(0xC9D1DC));
                 r.Fill(Capsule({64, 60}, {64, 64}, 1.5f), Hex(0xC9D1DC));
             }),
        Icon("crown",
             [red](Raster& r) {
                 Part(r, Polygon({{12, 30}, {32, 50}, {48, 20}, {64, 50}, {84, 30}, {78, 76}, {18, 76}}),
                      GOLD);
                 // Overlaps the crown's lower edge by 4 units, from y 72 to 76, and hides the
                 // border there.
                 Part(r, RoundRect({18, 72}, {78, 84}, 3), GOLD_DARK);
                 // The balls sit 2 units above the three points and are drawn after them, covering
                 // the sharp tips.
                 for (Vec2 c : {Vec2{12, 28}, Vec2{48, 18}, Vec2{84, 28}}) Part(r, Circle(c, 5), GOLD);
                 r.Fill(Circle({48, 60}, 6), red);
                 r.Fill(Circle({30, 62}, 4), Hex(0x3D7BE0));
                 r.Fill(Circle({66, 62}, 4), Hex(0x3D7BE0));
             }),
        Icon("user",
             [](Raster& r) {
                 // The ellipse's centre is at y 92, below the cut at y 86, so the shoulders are
                 // still widening where they end in a flat base.
                 Part(r,
                      Intersect(Ellipse({48, 92}, 34, 34), HalfPlane({0, 86}, {0, -1}, {{14, 58}, {82, 86}})),
                      WHITE);
                 Part(r, Circle({48, 36}, 18), WHITE);
             }),
        // The gem the round result throws at a lost heart.
        Icon("stone",
             [](Raster& r) {
                 Part(r, Polygon({{48, 8}, {82, 30}, {74, 74}, {48, 90}, {22, 74}, {14, 30}}), Hex(0x5FD3E8));
                 // The two facets share the edge from (48, 44) to (76, 32) and stay inside the
                 // outer polygon, so the body colour remains as a rim.
                 r.Fill(Polygon({{48, 14}, {76, 32}, {48, 44}, {20, 32}}), Hex(0xB8F1FA));
                 r.Fill(Polygon({{48, 44}, {76, 32}, {69, 71}, {48, 84}}), Hex(0x2FA3C4));
                 r.Fill(Ellipse({36, 26}, 7, 4), WHITE.WithAlpha(0.6f));
             }),
    };
}

}  // namespace assetgen
