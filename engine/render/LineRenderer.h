#pragma once
// A strip through a list of points, its width and colour blended from start to end.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    RendererKind kind() const override { return RendererKind::Line; }

    // Points are world positions, else local to the object.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::WHITE;
    Color endColor = Color::WHITE;

    int positionCount() const { return int(positions_.size()); }
    // New points start at the origin; a negative count reads as 0.
    void SetPositionCount(int count);
    // An index outside the points is logged and ignored.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;  // zero outside the points
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    // The points in world space, whatever useWorldSpace says.
    std::vector<Vector3> WorldPositions() const;
    // Width and colour at t along the line, 0 at the first point and 1 at the last.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
