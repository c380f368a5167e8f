/*
 * Keeps a line's points and derives its world positions, width, colour and bounds on request, with
 * local points converted in WorldPositions alone.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

// Growing keeps the existing points and shrinking drops the last ones. The clamp comes before the
// cast because a negative int would turn into a huge size_t.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(size_t(count < 0 ? 0 : count), VECTOR3_ZERO);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
                   std::to_string(positionCount()) + " points");
        return;
    }
    positions_[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return VECTOR3_ZERO;
    return positions_[size_t(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> result;
    result.reserve(positions_.size());
    for (const Vector3& point : positions_) result.push_back(transform().TransformPoint(point));
    return result;
}

// Widths 1 and 3 with a multiplier of 2 give 4 at t = 0.5.
float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, t);
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Renderer::bounds();
    // Starts at a real point, since a default box would pull in the world origin. The box spans
    // the points without the line's width.
    Bounds result{points.front(), VECTOR3_ZERO};
    for (const Vector3& point : points) result.Encapsulate(point);
    return result;
}

}  // namespace engine
