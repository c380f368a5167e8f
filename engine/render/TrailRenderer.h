#pragma once
// A strip behind a moving object: the RenderSystem drops a point wherever the object has moved
// far enough and removes points older than `time`.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };

    RendererKind kind() const override { return RendererKind::Trail; }

    float time = 5.0f;  // seconds a point lives
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1.0f;  // at the object
    float endWidth = 1.0f;    // at the oldest point
    Color startColor = Color::WHITE;
    Color endColor = Color::WHITE;

    // Oldest first; the object's present position ends the strip when drawn.
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return int(points_.size()); }
    void Clear() { points_.clear(); }

    // Ages the points and adds the object's position; called once per frame.
    void Simulate(float deltaTime);

    Bounds bounds() const override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
