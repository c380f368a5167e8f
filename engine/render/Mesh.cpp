/*
 * Builds the primitive meshes in code and keeps them, together with registered meshes, in one
 * process-wide library behind a mutex. Each builder adds vertices with normals and UVs, then
 * triangles through AddTriangle, which reads those normals to settle the winding, so vertices must
 * exist before the triangles that use them. A primitive is built on first request and shared from
 * then on, so editing it changes it for every holder. Load tries registered names before primitive
 * names, so a registration can shadow a primitive.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

namespace {

constexpr std::array ALL_PRIMITIVES{PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                    PrimitiveType::Cube,   PrimitiveType::Plane,   PrimitiveType::Quad};
constexpr int ROUND_SEGMENTS = 24;
constexpr int SPHERE_RINGS = 16;

// Grows the three arrays in step, so one index serves position, normal and UV; the returned index
// is what triangles refer to.
int AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
    return int(mesh.vertices.size()) - 1;
}

// Orders the corners clockwise seen from the side their normals point to (left-handed).
void AddTriangle(Mesh& mesh, int a, int b, int c) {
    // The summed normals mark the outward side. A negative dot product means the corners wind the
    // other way, and swapping two of them turns the triangle round, so callers may list corners in
    // either direction. In BuildQuad the first cross product is (0, 0, 1) against a sum of (0, 0,
    // -3), so the triangle is stored as a, c, b.
    const Vector3 pa = mesh.vertices[size_t(a)], pb = mesh.vertices[size_t(b)], pc = mesh.vertices[size_t(c)];
    const Vector3 normal = mesh.normals[size_t(a)] + mesh.normals[size_t(b)] + mesh.normals[size_t(c)];
    if (Dot(Cross(pb - pa, pc - pa), normal) < 0.0f) std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// Corners must follow the outline, in either direction, because the two triangles share the
// diagonal from a to c.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

void BuildCube(Mesh& mesh) {
    const std::array<Vector3, 6> normals{Vector3{1, 0, 0},  Vector3{-1, 0, 0}, Vector3{0, 1, 0},
                                         Vector3{0, -1, 0}, Vector3{0, 0, 1},  Vector3{0, 0, -1}};
    // Faces don't share corners, so the cube has 24 vertices and each face keeps its own flat
    // normal and full UV square.
    for (const Vector3& n : normals) {
        // u has to be perpendicular to n, or the cross product would not give a unit v. For n =
        // (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1).
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        const Vector3 v = Cross(n, u);
        const Vector3 centre = n * 0.5f;
        const int a = AddVertex(mesh, centre - u * 0.5f - v * 0.5f, n, {0, 0});
        const int b = AddVertex(mesh, centre + u * 0.5f - v * 0.5f, n, {1, 0});
        const int c = AddVertex(mesh, centre + u * 0.5f + v * 0.5f, n, {1, 1});
        const int d = AddVertex(mesh, centre - u * 0.5f + v * 0.5f, n, {0, 1});
        AddQuad(mesh, a, b, c, d);
    }
}

// The latitude sets both the radius and the normal; the offset moves the ring without tilting its
// normals.
struct Ring {
    float latitude;  // 0 at the top, PI at the bottom
    float offset;    // along y
};

// Rings of a round shape from top to bottom, each a circle of the unit-diameter sphere.
void BuildRoundBody(Mesh& mesh, const std::vector<Ring>& rings) {
    // The first column is repeated at the end, because the seam needs both u = 0 and u = 1 at the
    // same position.
    const int columns = ROUND_SEGMENTS + 1;
    const int first = int(mesh.vertices.size());
    const int last = int(rings.size()) - 1;
    for (int ring = 0; ring <= last; ++ring) {
        const float latitude = rings[size_t(ring)].latitude;
        for (int segment = 0; segment < columns; ++segment) {
            const float longitude = 2.0f * Mathf::PI * float(segment) / float(ROUND_SEGMENTS);
            const Vector3 normal{std::sin(latitude) * std::cos(longitude), std::cos(latitude),
                                 std::sin(latitude) * std::sin(longitude)};
            const Vector3 position = normal * 0.5f + Vector3{0, rings[size_t(ring)].offset, 0};
            // v falls from 1 at the first ring to 0 at the last by ring number, not height. The
            // division needs at least two rings.
            AddVertex(mesh, position, normal,
                      {float(segment) / float(ROUND_SEGMENTS), 1.0f - float(ring) / float(last)});
        }
    }
    for (int ring = 0; ring < last; ++ring) {
        for (int segment = 0; segment < ROUND_SEGMENTS; ++segment) {
            // With first = 0, ring 1 and segment 0 give a = 25, b = 26, c = 51 and d = 50: two
            // neighbours on this ring and the two below them.
            const int a = first + ring * columns + segment;
            const int b = a + 1;
            const int c = a + columns + 1;
            const int d = a + columns;
            // The poles collapse a quad's edge; keep the one triangle with area.
            if (ring > 0) AddTriangle(mesh, a, b, c);
            if (ring < last - 1) AddTriangle(mesh, a, c, d);
        }
    }
}

// Its 17 rings of 25 vertices make 425 vertices and 720 triangles, as the two polar bands have one
// triangle per segment instead of two.
void BuildSphere(Mesh& mesh) {
    std::vector<Ring> rings;
    for (int ring = 0; ring <= SPHERE_RINGS; ++ring)
        rings.push_back({Mathf::PI * float(ring) / SPHERE_RINGS, 0.0f});
    BuildRoundBody(mesh, rings);
}

// A sphere cut at its equator, the halves moved 0.5 apart; the band between is the straight part.
void BuildCapsule(Mesh& mesh) {
    std::vector<Ring> rings;
    const int half = SPHERE_RINGS / 2;
    // The equator ring is added by both loops, at +0.5 and at -0.5, which makes 18 rings. Both
    // copies have the same sideways normals, so the band between them shades as a straight wall,
    // and the poles end up at y = 1 and y = -1.
    for (int ring = 0; ring <= half; ++ring) rings.push_back({Mathf::PI * float(ring) / SPHERE_RINGS, 0.5f});
    for (int ring = half; ring <= SPHERE_RINGS; ++ring)
        rings.push_back({Mathf::PI * float(ring) / SPHERE_RINGS, -0.5f});
    BuildRoundBody(mesh, rings);
}

// The wall and the caps have separate rim vertices, since the wall's normals point sideways and
// the caps' up or down. The radius is 0.5 and y runs from -1 to 1.
void BuildCylinder(Mesh& mesh) {
    for (int segment = 0; segment < ROUND_SEGMENTS; ++segment) {
        const float a0 = 2.0f * Mathf::PI * float(segment) / float(ROUND_SEGMENTS);
        const float a1 = 2.0f * Mathf::PI * float(segment + 1) / float(ROUND_SEGMENTS);
        const Vector3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        const float u0 = float(segment) / float(ROUND_SEGMENTS),
                    u1 = float(segment + 1) / float(ROUND_SEGMENTS);
        // The compiler may run the four AddVertex arguments in any order, so vertex numbering can
        // vary, but each returned index still belongs to its own corner.
        AddQuad(mesh, AddVertex(mesh, n0 * 0.5f + Vector3{0, -1, 0}, n0, {u0, 0}),
                AddVertex(mesh, n1 * 0.5f + Vector3{0, -1, 0}, n1, {u1, 0}),
                AddVertex(mesh, n1 * 0.5f + Vector3{0, 1, 0}, n1, {u1, 1}),
                AddVertex(mesh, n0 * 0.5f + Vector3{0, 1, 0}, n0, {u0, 1}));
    }
    // Both caps list their rim in the same direction and rely on AddTriangle to turn the one that
    // would face inward. Their UVs trace a circle of radius 0.5 around the texture's middle.
    for (float side : {1.0f, -1.0f}) {
        const Vector3 normal{0, side, 0};
        const int centre = AddVertex(mesh, {0, side, 0}, normal, {0.5f, 0.5f});
        for (int segment = 0; segment < ROUND_SEGMENTS; ++segment) {
            const float a0 = 2.0f * Mathf::PI * float(segment) / float(ROUND_SEGMENTS);
            const float a1 = 2.0f * Mathf::PI * float(segment + 1) / float(ROUND_SEGMENTS);
            const int b = AddVertex(mesh, {0.5f * std::cos(a0), side, 0.5f * std::sin(a0)}, normal,
                                    {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
            const int c = AddVertex(mesh, {0.5f * std::cos(a1), side, 0.5f * std::sin(a1)}, normal,
                                    {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
            AddTriangle(mesh, centre, b, c);
        }
    }
}

// A grid of 11 by 11 vertices spans -5 to 5 on x and z, with one 0..1 UV range over the whole
// plane.
void BuildPlane(Mesh& mesh) {
    constexpr int CELLS = 10;
    for (int row = 0; row <= CELLS; ++row) {
        for (int column = 0; column <= CELLS; ++column) {
            const float u = float(column) / float(CELLS), v = float(row) / float(CELLS);
            AddVertex(mesh, {u * 10.0f - 5.0f, 0, v * 10.0f - 5.0f}, {0, 1, 0}, {u, v});
        }
    }
    for (int row = 0; row < CELLS; ++row) {
        for (int column = 0; column < CELLS; ++column) {
            // Row 1, column 0 gives a = 11 and the corners 11, 12, 23, 22, in outline order as
            // AddQuad needs.
            const int a = row * (CELLS + 1) + column;
            AddQuad(mesh, a, a + 1, a + CELLS + 2, a + CELLS + 1);
        }
    }
}

// Faces -z, so a camera looking along +z sees its front.
void BuildQuad(Mesh& mesh) {
    const Vector3 normal{0, 0, -1};
    AddQuad(mesh, AddVertex(mesh, {-0.5f, -0.5f, 0}, normal, {0, 0}),
            AddVertex(mesh, {0.5f, -0.5f, 0}, normal, {1, 0}),
            AddVertex(mesh, {0.5f, 0.5f, 0}, normal, {1, 1}),
            AddVertex(mesh, {-0.5f, 0.5f, 0}, normal, {0, 1}));
}

std::shared_ptr<Mesh> BuildPrimitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>(Mesh::PrimitiveName(type));
    mesh->primitive = type;
    switch (type) {
        case PrimitiveType::Sphere:
            BuildSphere(*mesh);
            break;
        case PrimitiveType::Capsule:
            BuildCapsule(*mesh);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(*mesh);
            break;
        case PrimitiveType::Cube:
            BuildCube(*mesh);
            break;
        case PrimitiveType::Plane:
            BuildPlane(*mesh);
            break;
        case PrimitiveType::Quad:
            BuildQuad(*mesh);
            break;
    }
    // Has to follow the builder, as the bounds come from the finished vertices.
    mesh->RecalculateBounds();
    return mesh;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

struct MeshLibrary {
    std::mutex mutex;
    std::map<PrimitiveType, std::shared_ptr<Mesh>> primitives;
    // std::less<> lets Load search with a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> registered;
};

MeshLibrary& Library() {
    // Created on the first call, which C++ makes thread-safe, so it is ready even for callers that
    // run during static initialisation.
    static MeshLibrary library;
    return library;
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box. Adding or moving vertices
    // doesn't update the bounds, so call this again after such edits.
    bounds_ = Bounds{vertices.front(), VECTOR3_ZERO};
    for (const Vector3& vertex : vertices) bounds_.Encapsulate(vertex);
}

const char* Mesh::PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "";
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    MeshLibrary& library = Library();
    std::lock_guard lock(library.mutex);
    // A new entry starts as an empty pointer, which triggers the build. The lock is held
    // throughout, so two threads can't build the same primitive twice.
    auto& slot = library.primitives[type];
    if (!slot) slot = BuildPrimitive(type);
    return slot;
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    {
        // This inner scope releases the lock before Primitive takes it again; std::mutex isn't
        // recursive, so holding it there could deadlock.
        MeshLibrary& library = Library();
        std::lock_guard lock(library.mutex);
        auto it = library.registered.find(name);
        if (it != library.registered.end()) return it->second;
    }
    // Registered names must match exactly, while primitive names match in any case: "CUBE" finds
    // the cube.
    for (PrimitiveType type : ALL_PRIMITIVES) {
        if (EqualsIgnoringCase(name, PrimitiveName(type))) return Primitive(type);
    }
    Log::Warning("No mesh named \"" + std::string(name) + "\"");
    return nullptr;
}

// A name already in use is replaced and a null mesh removes it; anyone still holding the old
// pointer keeps that mesh alive.
void Mesh::Register(const std::string& name, std::shared_ptr<Mesh> mesh) {
    MeshLibrary& library = Library();
    std::lock_guard lock(library.mutex);
    if (mesh) {
        library.registered[name] = std::move(mesh);
    } else {
        library.registered.erase(name);
    }
}

}  // namespace engine
