#pragma once
// Debug shapes recorded for the backends to draw over the frame, in development builds only
// (elsewhere every call does nothing). Shapes recorded during a frame, including those of
// IGizmoDrawer::OnDrawGizmos, become that frame's list in the render phase; the list is
// replaced every frame.

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/GizmoCommand.h"
#include "engine/render/Mesh.h"

namespace engine {

class Gizmos {
public:
    // Applied to the shapes drawn after it is set; both are reset before each OnDrawGizmos.
    static inline Color color = Color::WHITE;
    static inline Matrix4x4 matrix{1.0f};

    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawRay(const Vector3& from, const Vector3& direction);
    static void DrawWireSphere(const Vector3& center, float radius);
    static void DrawSphere(const Vector3& center, float radius);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    static void DrawCube(const Vector3& center, const Vector3& size);
    // An absent mesh draws nothing.
    static void DrawWireMesh(const std::shared_ptr<Mesh>& mesh, const Vector3& position = VECTOR3_ZERO,
                             const Quaternion& rotation = QUATERNION_IDENTITY,
                             const Vector3& scale = VECTOR3_ONE);
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Vector3& position = VECTOR3_ZERO,
                         const Quaternion& rotation = QUATERNION_IDENTITY,
                         const Vector3& scale = VECTOR3_ONE);

    // Whether calls record anything now: a World exists and it is a development build.
    static bool IsRecording();
    // The shapes of the last rendered frame, and those recorded since.
    static const std::vector<GizmoCommand>& FrameCommands();
    static const std::vector<GizmoCommand>& PendingCommands();

private:
    static void Record(GizmoCommand command);
};

}  // namespace engine
