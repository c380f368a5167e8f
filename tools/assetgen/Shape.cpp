/*
 * Builds shapes as a signed distance function, negative inside, together with a box that bounds
 * the area to be painted. Primitives measure a point directly, while the combining functions wrap
 * the distances of their inputs with min, max or a shift and derive a new box. The closures hold
 * copies, so a result does not depend on the shapes it was made from. The box matters as much as
 * the distance: a rasteriser that visits just the box would cut off whatever lies beyond it.
 */
#include "tools/assetgen/Shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Box Box::Union(const Box& a, const Box& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Shape Shape::Offset(float amount) const {
    auto inner = distance;
    // Lowering the distance moves the zero line outward by `amount`, rounding outer corners where
    // the distance is exact. A negative amount shrinks the shape but leaves the box as it was,
    // which is larger than needed but still covers it.
    return {[inner, amount](Vec2 p) { return inner(p) - amount; }, box.Grown(std::max(0.0f, amount))};
}

Shape Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return (p - centre).Length() - radius; },
            {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}}};
}

Shape Ellipse(Vec2 centre, float radiusX, float radiusY) {
    // Scaled circle distance: exact enough for outlines of a few pixels.
    const float smaller = std::min(radiusX, radiusY);
    // The zero line is exact, but distances along the longer axis come out short. With radii 8 and
    // 5, a point 8 units beyond the long end gives 5. Both radii must be nonzero.
    return {[=](Vec2 p) {
                const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
                return (q.Length() - 1.0f) * smaller;
            },
            {{centre.x - radiusX, centre.y - radiusY}, {centre.x + radiusX, centre.y + radiusY}}};
}

Shape RoundBox(Vec2 centre, Vec2 halfSize, float cornerRadius, float degrees) {
    // Limits the corner to the shorter half side, since a larger radius would not fit in the box.
    const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
    // Half the diagonal, the furthest a corner can get at any angle. Turned boxes use it for a
    // square bound.
    const float reach = Vec2{halfSize.x, halfSize.y}.Length();
    return {[=](Vec2 p) {
                // Turns the point back instead of turning the box, so the rest can treat the sides
                // as parallel to the axes.
                const Vec2 local = (p - centre).Rotated(-degrees);
                const Vec2 q{std::fabs(local.x) - halfSize.x + r, std::fabs(local.y) - halfSize.y + r};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                // The first term measures outside the inner box, the second inside it, and r then
                // rounds the corners. With half sides 10 and r 2, the point (13, 0) gives q = (5,
                // -8) and 5 + 0 - 2 = 3.
                return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            degrees == 0.0f
                ? Box{{centre.x - halfSize.x, centre.y - halfSize.y},
                      {centre.x + halfSize.x, centre.y + halfSize.y}}
                : Box{{centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}}};
}

Shape RoundRect(Vec2 min, Vec2 max, float cornerRadius) {
    return RoundBox((min + max) * 0.5f, (max - min) * 0.5f, cornerRadius);
}

Shape Capsule(Vec2 from, Vec2 to, float radius) {
    return {[=](Vec2 p) {
                const Vec2 pa = p - from, ba = to - from;
                const float lengthSquared = ba.Dot(ba);
                // Fraction along the segment of the point nearest to p. Clamping makes the round
                // ends, and equal end points give 0, which leaves a circle.
                const float h =
                    lengthSquared > 0.0f ? std::clamp(pa.Dot(ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
                return (pa - ba * h).Length() - radius;
            },
            {{std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius},
             {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius}}};
}

Shape Polygon(std::vector<Vec2> points) {
    // Needs at least one point. Starting from the first one keeps the origin out of the box.
    Box box{points.front(), points.front()};
    for (Vec2 p : points) box = Box::Union(box, Box{p, p});
    return {[points](Vec2 p) {
                // Distance to the nearest edge, signed by the winding test.
                float best = (p - points[0]).Dot(p - points[0]);
                bool inside = false;
                // `j` trails `i` and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vec2 e = points[j] - points[i], w = p - points[i];
                    // The minimum on the divisor lets repeated points through without dividing by
                    // zero.
                    const float h = std::clamp(w.Dot(e) / std::max(e.Dot(e), 1e-9f), 0.0f, 1.0f);
                    const Vec2 b = w - e * h;
                    best = std::min(best, b.Dot(b));
                    // Counts edges crossed by a horizontal line through p. One end is inclusive
                    // and the other exclusive, so a corner shared by two edges is not counted
                    // twice. `inside` flips per crossing, so the points may run in either
                    // direction.
                    const bool c1 = p.y >= points[i].y, c2 = p.y<points[j].y, c3 = e.x * w.y> e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
                }
                return (inside ? -1.0f : 1.0f) * std::sqrt(best);
            },
            box};
}

Shape Ring(Vec2 centre, float radius, float thickness) {
    const float outer = radius + thickness * 0.5f;
    // Distance from the centre line less half the thickness: radius 26 with thickness 4 fills 24
    // to 28.
    return {[=](Vec2 p) { return std::fabs((p - centre).Length() - radius) - thickness * 0.5f; },
            {{centre.x - outer, centre.y - outer}, {centre.x + outer, centre.y + outer}}};
}

Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float degrees) {
    std::vector<Vec2> corners;
    // Even corners are tips and odd ones notches, 180 / points degrees apart. Five points give ten
    // corners at 36 degree steps, beginning with a tip at `degrees`. `points` must be at least 1,
    // as Polygon needs a corner.
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vec2{radius, 0.0f}.Rotated(degrees + 180.0f * float(i) / float(points)));
    }
    return Polygon(corners);
}

Shape Union(const Shape& a, const Shape& b) {
    auto da = a.distance, db = b.distance;
    return {[da, db](Vec2 p) { return std::min(da(p), db(p)); }, Box::Union(a.box, b.box)};
}

Shape Union(std::vector<Shape> shapes) {
    // Needs at least one shape. Joining one at a time nests the distance functions, so a point's
    // cost grows with the list.
    Shape result = shapes.front();
    for (size_t i = 1; i < shapes.size(); ++i) result = Union(result, shapes[i]);
    return result;
}

Shape Subtract(const Shape& from, const Shape& cut) {
    auto da = from.distance, db = cut.distance;
    // Negating the distance turns the cut inside out, and max keeps what lies in both. Cutting
    // cannot enlarge the shape, so the first box still fits.
    return {[da, db](Vec2 p) { return std::max(da(p), -db(p)); }, from.box};
}

Shape Intersect(const Shape& a, const Shape& b) {
    auto da = a.distance, db = b.distance;
    // The overlap of both boxes. If they do not meet, min ends up greater than max.
    const Box box{{std::max(a.box.min.x, b.box.min.x), std::max(a.box.min.y, b.box.min.y)},
                  {std::min(a.box.max.x, b.box.max.x), std::min(a.box.max.y, b.box.max.y)}};
    return {[da, db](Vec2 p) { return std::max(da(p), db(p)); }, box};
}

Shape HalfPlane(Vec2 point, Vec2 inside, Box box) {
    // Scales the direction to length 1 so the result is in design units; `inside` may have any
    // length but zero. The plane is endless, so the caller's box must cover the part that is
    // wanted.
    const Vec2 n = inside / std::max(inside.Length(), 1e-9f);
    return {[=](Vec2 p) { return -(p - point).Dot(n); }, box};
}

}  // namespace assetgen
