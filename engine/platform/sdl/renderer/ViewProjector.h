#pragma once
// World points to screen pixels through one camera, with the depth along its view.

#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;

class ViewProjector {
public:
    explicit ViewProjector(const Camera& camera);

    // False for a point behind the near plane; `screen` is in pixels, origin bottom-left.
    bool Project(const Vector3& world, Vector2& screen, float& depth) const;
    // Screen pixels one world unit spans at `depth`, across the view.
    float PixelsPerUnit(float depth) const;

    const Rect& pixelRect() const { return pixelRect_; }
    const Vector3& eye() const { return eye_; }
    const Vector3& forward() const { return forward_; }
    const Vector3& right() const { return right_; }
    const Vector3& up() const { return up_; }
    bool orthographic() const { return orthographic_; }
    // Depth along the view: how DrawList orders renderers.
    float DistanceOf(const Vector3& world) const { return glm::dot(world - eye_, forward_); }

private:
    Matrix4x4 worldToCamera_;
    Matrix4x4 projection_;
    Rect pixelRect_;
    Vector3 eye_, forward_, right_, up_;
    float nearPlane_;
    bool orthographic_;
};

}  // namespace engine
