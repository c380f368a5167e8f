/*
 * Registers cameras with the current World's RenderSystem and converts points between world,
 * viewport and screen space. A world point goes through the inverse of the camera's pose, is
 * divided by HalfExtents and, in perspective, by its depth; pixelRect then maps the viewport
 * result to pixels, and the opposite conversions undo these steps in reverse. Matrices and rects
 * are worked out anew on each call from the public fields, the transform and the screen size, so a
 * changed field takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Keeps the projection finite when a field of view or a depth sits at a degenerate value.
constexpr float MIN_FIELD_OF_VIEW = 0.001f;
constexpr float MAX_FIELD_OF_VIEW = 179.0f;
constexpr float MIN_DEPTH = 1e-6f;

// Moves a depth too near zero out to MIN_DEPTH but keeps its sign: -1e-9 becomes -1e-6, and 0
// becomes +1e-6.
float SafeDepth(float z) {
    if (std::fabs(z) >= MIN_DEPTH) return z;
    return z < 0.0f ? -MIN_DEPTH : MIN_DEPTH;
}

}  // namespace

Camera::Camera() {
    // A camera built without a World stays unregistered for good, as system_ is set nowhere else.
    // The destructor uses the stored pointer, so the system must outlive the camera.
    if (World::HasCurrent()) {
        system_ = &World::Current().GetSystem<RenderSystem>();
        system_->Add(*this);
    }
}

Camera::~Camera() {
    if (system_) system_->Remove(*this);
}

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    RenderSystem* system = World::Current().FindSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    if (!World::HasCurrent()) return {};
    RenderSystem* system = World::Current().FindSystem<RenderSystem>();
    return system ? system->DrawnCameras() : std::vector<Camera*>{};
}

Rect Camera::pixelRect() const {
    // With no World the screen counts as one pixel, so the result is the normalised rect itself.
    Vector2Int screen{1, 1};
    if (World::HasCurrent()) screen = World::Current().platform().ScreenSize();
    return {rect.x * float(screen.x), rect.y * float(screen.y), rect.width * float(screen.x),
            rect.height * float(screen.y)};
}

int Camera::pixelWidth() const {
    return int(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return int(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // Zero or less means no override, which is how ResetAspect clears it.
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Unit scale keeps the matrix invertible even when the object is scaled to zero, and keeps
    // camera-space z a true world distance.
    return TRS(transform().position(), transform().rotation(), VECTOR3_ONE);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

// An orthographic size of 5 at aspect 2 gives (10, 5). A perspective view of 60 degrees gives a
// half height of tan(30) = 0.577, which callers scale by depth.
Vector2 Camera::HalfExtents() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    const float fov = Mathf::Clamp(fieldOfView, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
    const float halfHeight = std::tan(fov * 0.5f * Mathf::DEG2RAD);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::projectionMatrix() const {
    // A perspective matrix breaks down with a near plane at zero. The far plane is measured from
    // the adjusted near one.
    const float nearPlane = std::max(nearClipPlane, MIN_DEPTH);
    const float farPlane = std::max(farClipPlane, nearPlane + MIN_DEPTH);
    if (orthographic) {
        const Vector2 half = HalfExtents();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    const float fov = Mathf::Clamp(fieldOfView, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
    return glm::perspectiveLH_NO(fov * Mathf::DEG2RAD, aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Vector3 local = Vector3(worldToCameraMatrix() * Vector4(worldPoint, 1.0f));
    const Vector2 half = HalfExtents();
    Vector2 ndc = Vector2(local) / half;
    // At 60 degrees, a point 10 ahead and 5.77 up gives 5.77 / 0.577 / 10 = 1, the top edge. A
    // negative depth mirrors x and y, so check z before using the point.
    if (!orthographic) ndc /= SafeDepth(local.z);
    return {ndc * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const Vector2 ndc = Vector2(viewportPoint) * 2.0f - 1.0f;
    Vector2 planar = ndc * HalfExtents();
    // Undoes the perspective divide; at z = 0 every viewport point lands on the camera itself.
    if (!orthographic) planar *= viewportPoint.z;
    return Vector3(cameraToWorldMatrix() * Vector4(planar, viewportPoint.z, 1.0f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const {
    const Rect pixels = pixelRect();
    const float width = pixels.width != 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height != 0.0f ? pixels.height : 1.0f;
    return {(screenPoint.x - pixels.x) / width, (screenPoint.y - pixels.y) / height, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewportPoint) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height,
            viewportPoint.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const Vector3& viewportPoint) const {
    const Vector3 onNearPlane = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    if (orthographic) return {onNearPlane, transform().forward()};
    // Two depths at one viewport position give the direction. This still works with a near plane
    // of 0, where the first point is the camera's own position.
    const Vector3 throughFarther =
        ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane + 1.0f});
    return Ray::Toward(onNearPlane, throughFarther - onNearPlane);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

}  // namespace engine
