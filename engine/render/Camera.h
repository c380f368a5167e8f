#pragma once
// The rendering camera. It looks along its transform's +z with +y up (left-handed). Screen points
// are pixels with the origin at the bottom-left and y up; viewport points run 0..1 over the
// camera's rect. The z of a screen or viewport point is the distance along the view direction.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderSystem;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Cameras draw in increasing depth; ties in creation order.
    float depth = 0.0f;
    // Layers this camera draws (bit per GameObject::layer).
    int cullingMask = ~0;
    // The part of the screen it draws into, normalised (0..1), origin bottom-left.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr when
    // none is active and enabled.
    static Camera* main();
    // Active and enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    // Pixels of the screen this camera draws into.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of pixelRect, unless set with SetAspect.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    // World to camera space: +z forward, +y up, camera at the origin (transform scale ignored).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space; x, y and z in [-1, 1] after the divide by w, and w the
    // distance along the view for a perspective camera.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;
    // From the near plane through the screen point; unit direction.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const {
        return ScreenPointToRay(Vector3(screenPoint, 0.0f));
    }
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;

private:
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;

    float aspectOverride_ = 0.0f;
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
