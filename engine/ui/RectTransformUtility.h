#pragma once
// Conversions between screen pixels and user-interface rectangles. `camera` is the canvas's
// event camera: nullptr for overlay canvases, whose world space is the screen.

#include "engine/math/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The ray a screen point casts: from the camera, or straight into the screen for overlays.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Where the screen point meets the rectangle's plane; false when the ray runs along it or
    // the plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint,
                                                   float* distance = nullptr);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
};

}  // namespace engine
