/*
 * Takes the mesh from the object's MeshFilter and moves its bounds into world space, falling back
 * on Renderer::bounds without a mesh.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh) return Renderer::bounds();
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
