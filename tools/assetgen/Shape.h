#pragma once
// Shapes as signed distance functions in design units (negative inside), with a bounding box so
// drawing only visits the pixels that can be covered. Combinators build parts from pieces.

#include <functional>
#include <vector>

#include "tools/assetgen/Vec2.h"

namespace assetgen {

struct Box {
    Vec2 min{0, 0}, max{0, 0};
    Box Grown(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
    static Box Union(const Box& a, const Box& b);
};

struct Shape {
    std::function<float(Vec2)> distance;
    Box box;

    // The shape grown (positive) or shrunk (negative) by `amount`.
    Shape Offset(float amount) const;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radiusX, float radiusY);
// A rectangle with rounded corners, turned by `degrees` about its centre.
Shape RoundBox(Vec2 centre, Vec2 halfSize, float cornerRadius, float degrees = 0.0f);
// A rectangle from its two corners.
Shape RoundRect(Vec2 min, Vec2 max, float cornerRadius);
// A segment with round ends.
Shape Capsule(Vec2 from, Vec2 to, float radius);
Shape Polygon(std::vector<Vec2> points);
Shape Ring(Vec2 centre, float radius, float thickness);
// A regular star with `points` tips.
Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius, float degrees = -90.0f);

Shape Union(const Shape& a, const Shape& b);
Shape Union(std::vector<Shape> shapes);
Shape Subtract(const Shape& from, const Shape& cut);
Shape Intersect(const Shape& a, const Shape& b);
// The half-plane on the side of the line where `inside` points.
Shape HalfPlane(Vec2 point, Vec2 inside, Box box);

}  // namespace assetgen
