/*
 * Builds indexed quads and sums the area of the resulting triangles.
 */
#include "engine/ui/UIMesh.h"

#include <cmath>

namespace engine {

void UIMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax) {
    // Indices are relative to the vertices already present, so quads can be appended to a filled
    // mesh.
    const auto start = uint32_t(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}});
    // Counter-clockwise with y up: bottom-left, bottom-right, top-right, and again to top-left.
    for (uint32_t i : {0u, 3u, 2u, 2u, 1u, 0u}) indices.push_back(start + i);
}

float UIMesh::Area() const {
    float area = 0.0f;
    // Half the absolute cross product per triangle, so winding does not matter and overlaps count
    // twice. A 2 by 3 quad gives 3 + 3 = 6. Leftover indices short of a triangle are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = vertices[indices[i]].position;
        const Vector2 b = vertices[indices[i + 1]].position;
        const Vector2 c = vertices[indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace engine
