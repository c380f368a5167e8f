/*
 * Ages, expires and adds trail points, in that order, so a new point starts at age 0 and the list
 * stays oldest first.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/math/VectorMath.h"

namespace engine {

void TrailRenderer::Simulate(float deltaTime) {
    for (Point& point : points_) point.age += deltaTime;
    std::erase_if(points_, [this](const Point& point) { return point.age >= time; });
    if (!emitting) return;
    const Vector3 here = transform().position();
    // Moving 0.04 a frame with a spacing of 0.1 adds a point every third frame.
    if (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back(Point{here, 0.0f});
    }
}

Bounds TrailRenderer::bounds() const {
    Bounds result{transform().position(), VECTOR3_ZERO};
    for (const Point& point : points_) result.Encapsulate(point.position);
    return result;
}

}  // namespace engine
