#pragma once
// Triangles a graphic fills, in its RectTransform's local space (z = 0), with texture
// coordinates over the whole sprite: (0, 0) its bottom-left, (1, 1) its top-right.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct UIMesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle, counter-clockwise

    bool empty() const { return indices.empty(); }
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
    // Area of the triangles, for tests and culling.
    float Area() const;
};

}  // namespace engine
