#pragma once
// Debug shapes over the engine's gizmos: meshes by GizmoMesh, transform handles, wire circles and
// parabolas. Like every gizmo they are recorded only in development builds; elsewhere the drawing
// calls return at once (and load no meshes). An absent transform draws nothing.

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "game/framework/physics/GizmoMesh.h"

namespace engine {
class Transform;
}

namespace game {

class KaltoGizmos {
public:
    static constexpr const char* MESH_FOLDER = "GizmoMesh/";

    // Loaded once per type on first request and held as long as the World; a mesh that is
    // missing stays missing (nullptr).
    static std::shared_ptr<engine::Mesh> GetGizmoMesh(GizmoMesh meshType);

    static void DrawMesh(GizmoMesh meshType, const engine::Vector3& position,
                         const engine::Quaternion& rotation, const engine::Vector3& scale);
    static void DrawMesh(GizmoMesh meshType, const engine::Transform* transform,
                         const engine::Vector3& scale);
    // Blue along forward, green along up, red along right; the gizmo colour is kept.
    static void DrawTransformHandles(const engine::Transform* transform, const engine::Vector3& scale);
    // `resolution` segments in the plane across the rotated up axis.
    static void DrawWireCircle(const engine::Vector3& position, const engine::Quaternion& rotation,
                               float radius, int resolution);
    static void DrawWireCircle(const engine::Transform* transform, float radius, int resolution);
    // The arc of KaltoUtilities::ParabolicLerp as a polyline closed onto `end`.
    static void DrawParabola(const engine::Vector3& start, const engine::Vector3& end, float height,
                             int resolution);
    // A solid sphere at the target and a ray along its forward.
    static void DrawTransformGizmo(const engine::Transform* target, float sphereSize, float rayLength);
};

}  // namespace game
