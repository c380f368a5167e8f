#pragma once
// Draws the mesh of the MeshFilter on its object with its materials.

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    RendererKind kind() const override { return RendererKind::Mesh; }

    // The mesh to draw, from the MeshFilter of the same object; nullptr when there is none.
    Mesh* DrawnMesh() const;
    Bounds bounds() const override;
};

}  // namespace engine
