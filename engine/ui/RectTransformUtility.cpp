/*
 * Converts screen points into rays, world points and local points on an element's plane, and tests
 * whether a point hits its rectangle. Each test builds on the one before it. A null camera means
 * overlay space, where world x and y are screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Overlay rays start well in front of anything on the screen plane.
constexpr float OVERLAY_RAY_START = -100000.0f;

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    return Ray{Vector3(screenPoint, OVERLAY_RAY_START), VECTOR3_FORWARD};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return Vector2(worldPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint,
                                                              float* distance) {
    // Needed because position() and rotation() are plain Transform reads that do not update the
    // layout.
    rect.EnsureLayoutUpToDate();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect.rotation() * VECTOR3_FORWARD;
    const float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable crossing. The sign of facing does not
    // matter, so a rectangle seen from behind is hit too.
    if (std::fabs(facing) < 1e-6f) return false;
    const float t = glm::dot(rect.position() - ray.origin, normal) / facing;
    if (!std::isfinite(t) || t < 0.0f) return false;
    worldPoint = ray.GetPoint(t);
    // Without a camera t only measures from the artificial overlay start, so 0 is reported.
    if (distance) *distance = camera ? t : 0.0f;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The local point is set only on success, and the short-circuit keeps it from being read
    // otherwise. Testing in local space accounts for the element's rotation and scale.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

}  // namespace engine
