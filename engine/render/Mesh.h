#pragma once
// Triangle geometry with a name. The built-in primitives are shared meshes made once; Load finds
// a mesh by name: one registered under that name, else a primitive ("Cube", "Sphere", "Quad",
// "Capsule", "Cylinder", "Plane", any letter case).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// Sizes follow the usual unit shapes: cube, sphere (diameter 1), capsule and cylinder (height 2,
// diameter 1, along y), a 1 x 1 quad in the xy plane facing -z, a 10 x 10 plane in xz facing +y.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;
    std::optional<PrimitiveType> primitive;  // set on the built-in shapes
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three vertex indices per triangle, clockwise seen from outside

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    int triangleCount() const { return int(triangles.size() / 3); }

    // The shared mesh of a primitive shape.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    static const char* PrimitiveName(PrimitiveType type);
    // nullptr (and a warning) for a name nothing answers to.
    static std::shared_ptr<Mesh> Load(std::string_view name);
    // Makes `mesh` what Load(name) returns; nullptr removes the entry.
    static void Register(const std::string& name, std::shared_ptr<Mesh> mesh);

private:
    Bounds bounds_;
};

}  // namespace engine
