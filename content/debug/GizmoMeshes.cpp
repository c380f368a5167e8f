/*
 * Generates the gizmo meshes from triangles in code and puts them in the mesh registry by name.
 * RegisterGizmoMeshes walks the GizmoMesh enum; for each value it makes a fresh MeshSketch, lets
 * the function chosen by SketchOf add polygons to it, then finishes the mesh and registers it.
 */
#include "content/debug/GizmoMeshes.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "game/framework/physics/GizmoMesh.h"
#include "game/framework/physics/KaltoGizmos.h"
#include "game/framework/utilities/EnumValues.h"

namespace content {

using engine::Vector3;

namespace {

constexpr float TAU = 6.2831853f;
constexpr int ROUND_SEGMENTS = 24;

// Adds polygons to a mesh; corners are given clockwise as seen from the front.
class MeshSketch {
public:
    explicit MeshSketch(std::string name) : mesh_(std::make_shared<engine::Mesh>(std::move(name))) {}

    // Vertices are not shared between triangles, so each triangle appends three and its indices
    // run on from the old vertex count. A quad therefore costs six vertices and a box 36.
    void Triangle(Vector3 a, Vector3 b, Vector3 c) {
        const int first = int(mesh_->vertices.size());
        for (const Vector3& corner : {a, b, c}) mesh_->vertices.push_back(corner);
        for (int i = 0; i < 3; ++i) mesh_->triangles.push_back(first + i);
    }
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // An upright rectangle in the xy plane, facing -z.
    void Rect(float left, float bottom, float right, float top) {
        Quad({left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0});
    }
    // A box between two corners.
    void Box(Vector3 low, Vector3 high) {
        // The index's bits pick the corner: 1 for x, 2 for y, 4 for z, with a set bit taking the
        // high side, so at(5) is {high.x, low.y, high.z}. Each component of low must be below that
        // of high, or faces can turn inside out.
        auto at = [&](int i) {
            return Vector3{(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
        };
        Quad(at(0), at(2), at(3), at(1));  // front (-z)
        Quad(at(5), at(7), at(6), at(4));  // back (+z)
        Quad(at(4), at(6), at(2), at(0));  // left
        Quad(at(1), at(3), at(7), at(5));  // right
        Quad(at(2), at(6), at(7), at(3));  // top
        Quad(at(4), at(0), at(1), at(5));  // bottom
    }
    // A flat ring in the ground plane from `inner` to `outer` radius over `segments`, of which
    // only every `every`-th is filled.
    void Ring(float inner, float outer, int segments, int every = 1) {
        // With 24 segments and every = 2, segments 0, 2, up to 22 are filled: 12 dashes of 15
        // degrees with equal gaps. If every does not divide segments, the closing gap is uneven;
        // it must be at least 1 for the loop to end.
        for (int i = 0; i < segments; i += every) {
            const float a0 = TAU * float(i) / float(segments), a1 = TAU * float(i + 1) / float(segments);
            Quad(Ground(inner, a0), Ground(outer, a0), Ground(outer, a1), Ground(inner, a1));
        }
    }

    // Hands the mesh over and leaves the sketch empty, so it must be the last call on a sketch.
    // The bounds are computed here because only now are all vertices in place.
    std::shared_ptr<engine::Mesh> Done() {
        mesh_->RecalculateBounds();
        return std::move(mesh_);
    }

    // Angle 0 points along +z and grows towards +x, which is clockwise seen from above, so Ring
    // and SketchDisk step through increasing angles to face upward.
    static Vector3 Ground(float radius, float angle) {
        return {std::sin(angle) * radius, 0.0f, std::cos(angle) * radius};
    }

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

void SketchArrow(MeshSketch& sketch) {
    constexpr float SHAFT = 0.05f, HEAD = 0.15f, HEAD_START = 0.7f;
    sketch.Box({-SHAFT, -SHAFT, 0.0f}, {SHAFT, SHAFT, HEAD_START});
    const Vector3 tip{0.0f, 0.0f, 1.0f};
    const Vector3 corners[4] = {{-HEAD, -HEAD, HEAD_START},
                                {-HEAD, HEAD, HEAD_START},
                                {HEAD, HEAD, HEAD_START},
                                {HEAD, -HEAD, HEAD_START}};
    // Four sides of a pyramid from z = 0.7 to the tip at z = 1; the modulo joins the last corner
    // to the first.
    for (int i = 0; i < 4; ++i) sketch.Triangle(corners[i], tip, corners[(i + 1) % 4]);
    sketch.Quad(corners[3], corners[2], corners[1], corners[0]);
}

void SketchDisk(MeshSketch& sketch) {
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
        const float a0 = TAU * float(i) / ROUND_SEGMENTS, a1 = TAU * float(i + 1) / ROUND_SEGMENTS;
        sketch.Triangle({0, 0, 0}, MeshSketch::Ground(0.5f, a0), MeshSketch::Ground(0.5f, a1));
    }
}

void SketchHollowPanel(MeshSketch& sketch) {
    constexpr float OUTER = 0.5f, INNER = 0.35f;
    // The left and right strips run the full depth, and the other two only fill the 0.7 between
    // them, so no strips overlap.
    sketch.Quad({-OUTER, 0, -OUTER}, {-OUTER, 0, OUTER}, {-INNER, 0, OUTER}, {-INNER, 0, -OUTER});
    sketch.Quad({INNER, 0, -OUTER}, {INNER, 0, OUTER}, {OUTER, 0, OUTER}, {OUTER, 0, -OUTER});
    sketch.Quad({-INNER, 0, INNER}, {-INNER, 0, OUTER}, {INNER, 0, OUTER}, {INNER, 0, INNER});
    sketch.Quad({-INNER, 0, -OUTER}, {-INNER, 0, -INNER}, {INNER, 0, -INNER}, {INNER, 0, -OUTER});
}

void SketchPanel(MeshSketch& sketch) {
    sketch.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
}

void SketchPrism(MeshSketch& sketch) {
    // An equilateral triangle with sides of about 1, centred on the origin: the z values -0.29,
    // 0.58 and -0.29 add up to 0.
    const Vector3 base[3] = {{-0.5f, 0, -0.29f}, {0.0f, 0, 0.58f}, {0.5f, 0, -0.29f}};
    const Vector3 up{0, 1, 0};
    sketch.Triangle(base[0] + up, base[1] + up, base[2] + up);
    sketch.Triangle(base[2], base[1], base[0]);
    for (int i = 0; i < 3; ++i) {
        const Vector3& a = base[i];
        const Vector3& b = base[(i + 1) % 3];
        sketch.Quad(a, a + up, b + up, b);
    }
}

void SketchExclamation(MeshSketch& sketch) {
    sketch.Rect(-0.08f, 0.3f, 0.08f, 1.0f);
    sketch.Rect(-0.08f, 0.0f, 0.08f, 0.16f);
}

void SketchQuestion(MeshSketch& sketch) {
    // A hook: most of a circle around (0, 0.72), then a short stem and the dot.
    constexpr float RADIUS = 0.24f, WIDTH = 0.07f;
    constexpr int ARC_SEGMENTS = 9;
    const Vector3 centre{0.0f, 0.72f, 0.0f};
    auto point = [&](float radius, float angle) {
        return centre + Vector3{std::cos(angle) * radius, std::sin(angle) * radius, 0.0f};
    };
    // The sweep is -270 degrees, 30 for each of the 9 segments.
    const float from = TAU * 0.5f, to = -TAU * 0.25f;  // left, over the top, down to the bottom
    for (int i = 0; i < ARC_SEGMENTS; ++i) {
        const float a0 = from + (to - from) * float(i) / ARC_SEGMENTS;
        const float a1 = from + (to - from) * float(i + 1) / ARC_SEGMENTS;
        sketch.Quad(point(RADIUS - WIDTH, a0), point(RADIUS + WIDTH, a0), point(RADIUS + WIDTH, a1),
                    point(RADIUS - WIDTH, a1));
    }
    // The stem's top is 0.72 - 0.24 + 0.07 = 0.55. The hook's band ends there between 0.41 and
    // 0.55, so stem and hook join without a gap.
    sketch.Rect(-WIDTH, 0.3f, WIDTH, centre.y - RADIUS + WIDTH);
    sketch.Rect(-WIDTH, 0.0f, WIDTH, 0.14f);
}

// A value without a case gives an empty function, and calling that throws std::bad_function_call,
// so a new GizmoMesh value needs a case here before RegisterGizmoMeshes meets it.
std::function<void(MeshSketch&)> SketchOf(game::GizmoMesh mesh) {
    switch (mesh) {
        case game::GizmoMesh::Arrow:
            return SketchArrow;
        case game::GizmoMesh::Circle:
            return [](MeshSketch& sketch) { sketch.Ring(0.45f, 0.5f, ROUND_SEGMENTS); };
        case game::GizmoMesh::Disk:
            return SketchDisk;
        case game::GizmoMesh::DottedCircle:
            return [](MeshSketch& sketch) { sketch.Ring(0.44f, 0.5f, ROUND_SEGMENTS, 2); };
        case game::GizmoMesh::Exclamation:
            return SketchExclamation;
        case game::GizmoMesh::HollowPanel:
            return SketchHollowPanel;
        case game::GizmoMesh::Panel:
            return SketchPanel;
        case game::GizmoMesh::Prism:
            return SketchPrism;
        case game::GizmoMesh::Question:
            return SketchQuestion;
    }
    return {};
}

}  // namespace

void RegisterGizmoMeshes() {
    for (game::GizmoMesh mesh : game::EnumValues<game::GizmoMesh>::values) {
        const std::string name = std::string(game::KaltoGizmos::MESH_FOLDER) + game::GizmoMeshName(mesh);
        MeshSketch sketch(name);
        SketchOf(mesh)(sketch);
        engine::Mesh::Register(name, sketch.Done());
    }
}

}  // namespace content
