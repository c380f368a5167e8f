// Units: soldiers and vehicles seen from the side, facing right, in a 128 x 128 design square
// with the feet near the bottom. Head icons reuse the same drawing, zoomed on the head.

#include <cmath>

#include "tools/assetgen/Art.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

namespace {

// Builds the sprite recipes for each troop on both sides, a full figure and a head icon, by
// stacking simple shapes from back to front. UnitSprites turns an index into TROOPS into a Troop,
// so these enumerators must stay in the order of that list. Each recipe holds a callback that sets
// the raster's view and calls DrawUnit, which wraps the raster in a Pen and passes it to the jeep,
// tank or soldier routine. Later shapes cover earlier ones, so the order of calls decides what is
// visible. Coordinates are design units with y growing downwards; the view maps them to pixels.
enum class Troop { Rookie, Sniper, Grenadier, Gunner, Jeep, Tank };

// Bundles the target and one outline width so that a whole figure is drawn with the same line. It
// holds a reference, so it must not outlive the raster; DrawUnit makes a new one for each call.
struct Pen {
    Raster& raster;
    float outline;
    void Part(const Shape& shape, const Rgba& color) const {
        raster.FillOutlined(shape, color, OUTLINE, outline);
    }
    // No outline, which suits shadows and details lying on a part already outlined by Part.
    void Flat(const Shape& shape, const Rgba& color) const { raster.Fill(shape, color); }
};

// Half the torso width in design units. DrawSoldier derives the body, belt, shadow and badge
// position from it, so a change here moves them together.
float BodyHalfWidth(Troop troop) {
    switch (troop) {
        case Troop::Sniper:
            return 14.0f;
        case Troop::Gunner:
            return 23.0f;
        default:
            return 17.0f;
    }
}

// Runs after the face is drawn, so a low hat can hide features. Vehicles never get here, and a
// soldier without a case would simply be bareheaded.
void DrawHeadgear(const Pen& pen, Troop troop, const SidePalette& side) {
    switch (troop) {
        case Troop::Rookie:
            // Round helmet with a brim.
            pen.Part(Intersect(Circle({64, 42}, 18), HalfPlane({64, 41}, {0, -1}, {{40, 20}, {90, 42}})),
                     side.dark);
            pen.Part(RoundBox({65, 41}, {20, 2.5f}, 2), side.dark);
            pen.Flat(RoundBox({58, 31}, {5, 2}, 2), side.light.WithAlpha(0.7f));
            break;
        case Troop::Sniper:
            if (side.cops) {
                // Peaked cap.
                pen.Part(RoundBox({63, 33}, {14, 6}, 5), side.dark);
                pen.Part(Capsule({70, 38}, {84, 39}, 2.5f), METAL_DARK);
                pen.Flat(Star({62, 33}, 5, 3.5f, 1.5f), side.accent);
            } else {
                // Beret pulled to one side.
                pen.Part(Ellipse({61, 33}, 18, 7), side.light);
                pen.Part(Circle({50, 31}, 3), side.light);
            }
            break;
        case Troop::Grenadier:
            // Knitted cap with a rolled band.
            pen.Part(Intersect(Circle({64, 45}, 16.5f), HalfPlane({64, 40}, {0, -1}, {{44, 26}, {84, 41}})),
                     side.light);
            pen.Part(RoundBox({64, 40}, {17, 3.2f}, 3), side.dark);
            pen.Part(Circle({64, 27}, 3.5f), side.light);
            break;
        case Troop::Gunner:
            // Heavy helmet with a glass visor.
            pen.Part(Intersect(Circle({64, 45}, 19), HalfPlane({64, 48}, {0, -1}, {{42, 24}, {88, 49}})),
                     side.dark);
            // Spans x 60 to 82 and y 41.5 to 48.5, so it covers the eye that DrawHead has already
            // put at (71, 45).
            pen.Part(RoundBox({71, 45}, {11, 3.5f}, 2), GLASS);
            break;
        default:
            break;
    }
}

void DrawHead(const Pen& pen, Troop troop, const SidePalette& side) {
    pen.Part(Circle({64, 46}, 15), SKIN);
    pen.Flat(Circle({71, 45}, 2.2f), OUTLINE);             // eye
    pen.Flat(Capsule({69, 40}, {74, 39}, 1.0f), OUTLINE);  // brow
    if (!side.cops) {
        // Pros cover the lower face with a bandana.
        pen.Flat(Intersect(Circle({64, 46}, 15), RoundRect({40, 49}, {90, 64}, 0)), side.accent);
        pen.Flat(Intersect(Circle({64, 46}, 15), RoundRect({40, 49}, {90, 51}, 0)), side.light);
    } else {
        pen.Flat(Capsule({70, 53}, {74, 52.5f}, 1.0f), OUTLINE);  // mouth
    }
    DrawHeadgear(pen, troop, side);
}

// Called last for a soldier, so weapon and front arm lie over the body and head. Within a case the
// hand comes after the weapon, which makes it look like a grip.
void DrawWeaponArm(const Pen& pen, Troop troop, const SidePalette& side) {
    switch (troop) {
        case Troop::Rookie:
            pen.Part(RoundBox({62, 77}, {6, 4.5f}, 2), WOOD);
            pen.Part(RoundBox({83, 74}, {18, 4}, 2), METAL);
            pen.Part(RoundBox({85, 81}, {3, 5}, 1.5f), METAL_DARK);
            pen.Part(Capsule({100, 73}, {109, 73}, 1.8f), METAL_DARK);
            pen.Part(Capsule({60, 64}, {79, 76}, 5.5f), side.primary);
            pen.Part(Circle({81, 76}, 4.5f), SKIN);
            break;
        case Troop::Sniper:
            pen.Part(RoundBox({58, 75}, {9, 4.5f}, 2), WOOD);
            pen.Part(RoundBox({88, 72}, {30, 3}, 1.5f), METAL);
            pen.Part(Capsule({117, 72}, {126, 72}, 1.6f), METAL_DARK);
            pen.Part(RoundBox({86, 65}, {10, 3.2f}, 2), METAL_DARK);
            pen.Flat(Circle({96, 65}, 2), GLASS);
            pen.Part(Capsule({60, 64}, {80, 73}, 5), side.primary);
            pen.Part(Circle({82, 73}, 4.2f), SKIN);
            break;
        case Troop::Grenadier:
            // The arm raised with a round grenade, ready to throw.
            pen.Part(Capsule({66, 64}, {87, 46}, 5.5f), side.primary);
            pen.Part(Circle({92, 33}, 10), OLIVE);
            pen.Flat(Circle({89, 30}, 3), WHITE.WithAlpha(0.35f));
            pen.Part(RoundBox({92, 22.5f}, {3.5f, 2.5f}, 1), METAL);
            pen.Part(Capsule({96, 23}, {101, 30}, 1.6f), METAL);
            // The hand reaches up to y 37 while the grenade reaches down to y 43, so drawing it
            // last makes the fingers overlap the grenade.
            pen.Part(Circle({89, 42}, 5), SKIN);
            break;
        case Troop::Gunner:
            // The top of the drum, at y 86, tucks behind the gun body that follows, whose lower
            // edge is at y 88.
            pen.Part(Circle({78, 94}, 8), METAL_DARK);  // drum magazine
            pen.Part(RoundBox({84, 80}, {24, 8}, 3), METAL);
            pen.Flat(RoundBox({84, 76}, {20, 1.6f}, 1), METAL_LIGHT);
            pen.Part(RoundBox({115, 79}, {9, 3.8f}, 1.5f), METAL_DARK);
            pen.Part(RoundBox({124, 79}, {2, 5}, 1), METAL_DARK);
            pen.Part(Capsule({56, 66}, {70, 84}, 6.5f), side.primary);
            pen.Part(Circle({72, 86}, 5.5f), SKIN);
            pen.Part(Capsule({74, 66}, {92, 78}, 6), side.primary);
            pen.Part(Circle({94, 79}, 5), SKIN);
            break;
        default:
            break;
    }
}

void DrawSoldier(const Pen& pen, Troop troop, const SidePalette& side) {
    const float bw = BodyHalfWidth(troop);
    // Grows with the torso: a half width of 17 gives a shadow from x 33 to 95.
    pen.Flat(Ellipse({64, 119}, bw + 14, 5.5f), SHADOW);
    // The back arm sits behind the body.
    pen.Part(Capsule({60, 66}, {troop == Troop::Grenadier ? 50.0f : 74.0f, 82}, 5), side.dark);
    pen.Part(Capsule({58, 92}, {55, 111}, 7), side.dark);
    pen.Part(Capsule({71, 92}, {75, 111}, 7), side.dark);
    pen.Part(RoundBox({54, 114}, {9, 4.5f}, 3), BOOTS);
    pen.Part(RoundBox({78, 114}, {9, 4.5f}, 3), BOOTS);
    const float bh = troop == Troop::Gunner ? 20.0f : 17.0f;
    pen.Part(RoundBox({64, 78}, {bw, bh}, 9), side.primary);
    // Placed from the lower edge of the torso, so it follows the height: centred on y 90 for a bh
    // of 17 and on y 93 for the Gunner's 20.
    pen.Flat(RoundBox({64, 78 + bh - 5}, {bw, 2.5f}, 1), side.dark);  // belt
    if (side.cops) {
        // Offset in proportion to the width, to sit on the forward side of the chest: x 71.65 for
        // a half width of 17, 74.35 for 23.
        pen.Flat(Star({64 + bw * 0.45f, 71}, 5, 5.5f, 2.4f), side.accent);
    } else {
        pen.Flat(RoundBox({64, 70}, {bw, 3}, 1.5f), side.light);  // stripe
    }
    if (troop == Troop::Grenadier) {
        // Bandolier with spare grenades.
        pen.Flat(Intersect(RoundBox({64, 78}, {bw, bh}, 9), RoundBox({64, 76}, {26, 3}, 1, 40)), WOOD);
        pen.Part(Circle({50, 90}, 4), OLIVE);
        pen.Part(Circle({78, 90}, 4), OLIVE);
    }
    DrawHead(pen, troop, side);
    DrawWeaponArm(pen, troop, side);
}

// Hub and axle scale with the radius: 14 gives discs of 14, 6.3 and 2.1.
void DrawWheel(const Pen& pen, Vec2 centre, float radius) {
    pen.Part(Circle(centre, radius), METAL_DARK);
    pen.Flat(Circle(centre, radius * 0.45f), METAL_LIGHT);
    pen.Flat(Circle(centre, radius * 0.15f), METAL_DARK);
}

// The roof equipment is drawn before the body, whose upper edge then hides its foot. The wheels
// come last and overlap the lower edge of the body.
void DrawJeep(const Pen& pen, const SidePalette& side) {
    pen.Flat(Ellipse({64, 117}, 54, 6), SHADOW);
    if (side.cops) {
        // Siren bar, red and blue.
        pen.Part(RoundRect({50, 42}, {78, 51}, 3), METAL_DARK);
        pen.Flat(RoundRect({52, 44}, {63, 49}, 2), SIREN_RED);
        pen.Flat(RoundRect({65, 44}, {76, 49}, 2), SIREN_BLUE);
    } else {
        // A gun mounted on the roll bar.
        pen.Part(Capsule({60, 50}, {60, 40}, 2.5f), METAL_DARK);
        pen.Part(Capsule({56, 38}, {94, 34}, 3.2f), METAL);
    }
    const Shape body =
        Polygon({{12, 94}, {12, 72}, {32, 68}, {44, 53}, {80, 53}, {90, 68}, {116, 72}, {116, 94}});
    pen.Part(body.Offset(2), side.primary);
    pen.Flat(Polygon({{48, 57}, {77, 57}, {85, 67}, {48, 67}}), GLASS);
    pen.Flat(RoundRect({12, 76}, {116, 81}, 1), side.cops ? WHITE : side.light);
    pen.Flat(RoundRect({12, 88}, {116, 95}, 1), side.dark);
    pen.Part(RoundRect({108, 72}, {118, 77}, 2), GOLD);  // headlight
    if (side.cops) pen.Flat(Star({64, 86}, 5, 5, 2.2f), side.accent);
    DrawWheel(pen, {35, 97}, 14);
    DrawWheel(pen, {95, 97}, 14);
}

void DrawTank(const Pen& pen, const SidePalette& side) {
    pen.Flat(Ellipse({64, 118}, 60, 6), SHADOW);
    // Starts at x 84, inside the turret that ends at x 90, so the turret drawn next hides the
    // joint.
    pen.Part(RoundRect({84, 55}, {122, 62}, 2), METAL);  // barrel
    pen.Part(RoundRect({119, 52}, {126, 65}, 2), METAL_DARK);
    pen.Part(RoundRect({36, 46}, {90, 72}, 11), side.primary);  // turret
    pen.Part(RoundRect({48, 40}, {66, 47}, 3), side.dark);      // hatch
    pen.Flat(RoundRect({44, 52}, {82, 55}, 1.5f), side.light.WithAlpha(0.8f));
    // Begins at y 70, above the turret's lower edge at y 72, and so covers the seam between them.
    pen.Part(Polygon({{10, 90}, {18, 70}, {110, 70}, {118, 90}}).Offset(1.5f), side.primary);
    pen.Flat(RoundRect({18, 76}, {110, 80}, 1), side.dark);
    if (side.cops) {
        pen.Flat(Star({64, 84}, 5, 5, 2.2f), side.accent);
    } else {
        pen.Flat(RoundRect({30, 82}, {98, 85}, 1), side.light);
    }
    pen.Part(RoundRect({8, 88}, {120, 114}, 13), METAL_DARK);  // track
    // Wheels 21 apart and mirrored around x 64, painted over the track. With a radius of 8 they
    // leave gaps of 5.
    for (float x : {22.0f, 43.0f, 64.0f, 85.0f, 106.0f}) {
        pen.Flat(Circle({x, 101}, 8), METAL);
        pen.Flat(Circle({x, 101}, 3), METAL_LIGHT);
    }
}

// The caller must set the view first, since the shapes use design coordinates whatever the sprite
// size. Everything that isn't a vehicle goes to DrawSoldier.
void DrawUnit(Raster& raster, Troop troop, const SidePalette& side, float outline) {
    const Pen pen{raster, outline};
    switch (troop) {
        case Troop::Jeep:
            DrawJeep(pen, side);
            break;
        case Troop::Tank:
            DrawTank(pen, side);
            break;
        default:
            DrawSoldier(pen, troop, side);
            break;
    }
}

}  // namespace

std::vector<SpriteRecipe> UnitSprites() {
    std::vector<SpriteRecipe> recipes;
    // Adds four recipes per troop: cop figure, cop head, pro figure, pro head. The same index
    // picks both the enumerator and the name.
    for (int t = 0; t < int(TROOPS.size()); ++t) {
        const Troop troop = Troop(t);
        for (const SidePalette* side : {&COPS, &PROS}) {
            const std::string sideName = side->cops ? "cop" : "pro";
            const SidePalette palette = *side;
            recipes.push_back({"unit_" + sideName + "_" + TROOPS[size_t(t)], 128, 128, std::nullopt,
                               [troop, palette](Raster& raster) {
                                   raster.SetView(1.0f);
                                   DrawUnit(raster, troop, palette, 3.0f);
                               }});
            recipes.push_back({"head_" + sideName + "_" + TROOPS[size_t(t)], 96, 96, std::nullopt,
                               [troop, palette](Raster& raster) {
                                   const bool vehicle = troop == Troop::Jeep || troop == Troop::Tank;
                                   // Soldiers zoom on the head; vehicles show whole.
                                   const float scale = vehicle ? 0.74f : 1.7f;
                                   const Vec2 focus = vehicle ? Vec2{64, 80} : Vec2{64, 44};
                                   // The offset puts the focus point at a chosen pixel. For a
                                   // soldier it is (48 - 108.8, 52 - 74.8) = (-60.8, -22.8), so
                                   // design point (64, 44) lands on (48, 52). For a vehicle the
                                   // 128 units become 94.72 pixels, which fits the 96 pixel width.
                                   raster.SetView(scale, Vec2{48, vehicle ? 46.0f : 52.0f} - focus * scale);
                                   DrawUnit(raster, troop, palette, vehicle ? 4.0f : 2.0f);
                                   // A soldier's bust is a round portrait: no edge cut flat and
                                   // no weapon past the round frame it is shown in.
                                   if (!vehicle) {
                                       // Back to plain pixels, so that the circle below is centred
                                       // in the 96 x 96 icon with a margin of 2. Under the zoomed
                                       // view it would be scaled and shifted like the figure.
                                       raster.SetView(1.0f);
                                       raster.Mask(Circle({48, 48}, 46));
                                   }
                               }});
        }
    }
    return recipes;
}

}  // namespace assetgen
