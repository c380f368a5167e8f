#pragma once
// One recorded gizmo shape. All coordinates are local to `matrix`.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class GizmoShape { Line, WireSphere, Sphere, WireCube, Cube, WireMesh, Mesh };

struct GizmoCommand {
    GizmoShape shape = GizmoShape::Line;
    Color color = Color::WHITE;
    Matrix4x4 matrix{1.0f};
    Vector3 from{0.0f, 0.0f, 0.0f};               // Line
    Vector3 to{0.0f, 0.0f, 0.0f};                 // Line
    Vector3 center{0.0f, 0.0f, 0.0f};             // spheres, cubes, and the mesh position
    Vector3 size{0.0f, 0.0f, 0.0f};               // cubes, and the mesh scale
    float radius = 0.0f;                          // spheres
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  // meshes
    std::shared_ptr<engine::Mesh> mesh;           // meshes
};

}  // namespace engine
