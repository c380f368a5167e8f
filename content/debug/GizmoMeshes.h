#pragma once
// The debug meshes the framework's gizmos draw ("GizmoMesh/Arrow", "GizmoMesh/Circle", ...),
// made from a few polygons and registered once with the mesh registry. Flat signs stand upright
// in the xy plane; the circle, disk and panels lie in the ground plane; the arrow points along +z.

namespace content {

void RegisterGizmoMeshes();

}  // namespace content
