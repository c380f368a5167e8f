/*
 * Takes a snapshot of a camera's matrices, axes and pixel rectangle, then maps points through it
 * without reading the camera again. Later changes to the camera need a new projector.
 */
#include "engine/platform/sdl/renderer/ViewProjector.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

// The floor on nearPlane_ keeps the division in PixelsPerUnit finite.
ViewProjector::ViewProjector(const Camera& camera)
    : worldToCamera_(camera.worldToCameraMatrix()),
      projection_(camera.projectionMatrix()),
      pixelRect_(camera.pixelRect()),
      eye_(camera.transform().position()),
      forward_(camera.transform().forward()),
      right_(camera.transform().right()),
      up_(camera.transform().up()),
      nearPlane_(std::max(camera.nearClipPlane, 1e-4f)),
      orthographic_(camera.orthographic) {}

bool ViewProjector::Project(const Vector3& world, Vector2& screen, float& depth) const {
    const Vector4 view = worldToCamera_ * Vector4(world, 1.0f);
    depth = view.z;
    // On failure depth is already set but screen is untouched.
    if (!orthographic_ && depth < nearPlane_) return false;
    const Vector4 clip = projection_ * view;
    const float w = orthographic_ ? 1.0f : clip.w;
    // Clip -1..1 maps onto the rectangle: 0.5 with x 100 and width 800 lands on 700.
    screen = {pixelRect_.x + (clip.x / w * 0.5f + 0.5f) * pixelRect_.width,
              pixelRect_.y + (clip.y / w * 0.5f + 0.5f) * pixelRect_.height};
    return true;
}

float ViewProjector::PixelsPerUnit(float depth) const {
    const float scale = projection_[1][1] * 0.5f * pixelRect_.height;
    if (orthographic_) return scale;
    return scale / std::max(depth, nearPlane_);
}

}  // namespace engine
