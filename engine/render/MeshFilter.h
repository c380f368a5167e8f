#pragma once
// Holds the mesh a MeshRenderer on the same object draws.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    bool IsBehaviour() const override { return false; }

    std::shared_ptr<Mesh> sharedMesh;

    Mesh* mesh() const { return sharedMesh.get(); }
    void SetPrimitive(PrimitiveType type) { sharedMesh = Mesh::Primitive(type); }
};

}  // namespace engine
