#pragma once
// Fills triangles on ARGB8888 pixels for the software painter: colour or a texture (nearest
// texel) times colour, both interpolated across the triangle, blended in place by PixelRows.
// A pixel belongs to a triangle when its centre lies inside (left and top edges included, right
// and bottom excluded), so triangles that share an edge (the two halves of a quad) neither leave
// a gap nor blend twice along it.

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class TriangleFiller {
public:
    struct Vertex {
        float x = 0.0f, y = 0.0f;                              // pixels from the top-left
        float u = 0.0f, v = 0.0f;                              // texels from the top-left of the texture
        float r = 255.0f, g = 255.0f, b = 255.0f, a = 255.0f;  // 0..255
    };
    // The pixels a fill may change, end exclusive.
    struct Area {
        int x0, y0, x1, y1;
    };

    // `texture` (ARGB8888) may be null for colour alone.
    void Fill(SDL_Surface& target, const Area& area, const Vertex& a, const Vertex& b, const Vertex& c,
              const SDL_Surface* texture, bool additive);

private:
    std::vector<uint32_t> span_;
};

}  // namespace engine
