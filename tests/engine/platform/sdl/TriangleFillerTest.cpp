/*
 * Fills triangles into 32-bit surfaces in memory and checks the result pixel by pixel, with no
 * window. The tests cover triangles that share an edge, plain coverage against SDL's software
 * renderer, and texture lookup both straight and turned. Each starts from a background colour that
 * tells untouched pixels from filled ones. Where the expected value depends on rounding, pixels
 * near an edge or a texel border are left out of the comparison.
 */
#include "engine/platform/sdl/renderer/TriangleFiller.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/platform/sdl/renderer/PixelRows.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int SIZE = 256;

// The deleter is a plain function pointer, so it has to be handed over together with the surface;
// the surface is then freed when the test leaves its scope.
Surface MakeSurface(int width, int height, uint32_t fill) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                    SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, fill);
    return surface;
}

// The pitch counts bytes and may include padding, so the row is found in bytes before the pointer
// is read as 32-bit pixels.
uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                             y * surface.pitch)[x];
}

TEST(TriangleFillerTest, TwoHalvesOfAQuadMeetWithoutAGapOrAnOverlap) {
    // Half-transparent white over black: a pixel filled twice would show brighter, a gap black.
    const Surface target = MakeSurface(SIZE, SIZE, 0xFF000000);
    TriangleFiller filler;
    auto corner = [](float x, float y) {
        TriangleFiller::Vertex v;
        v.x = x;
        v.y = y;
        v.a = 128.0f;
        return v;
    };
    // The corners go round in order, so a to c is the diagonal both triangles share. It crosses
    // column 110 near row 137, inside the stretch of rows checked for gaps below.
    const TriangleFiller::Vertex a = corner(10.3f, 20.7f), b = corner(200.6f, 35.2f),
                                 c = corner(190.1f, 230.9f), d = corner(25.8f, 210.4f);
    const TriangleFiller::Area all{0, 0, SIZE, SIZE};
    filler.Fill(*target, all, a, b, c, nullptr, false);
    filler.Fill(*target, all, a, c, d, nullptr, false);
    // The expected value comes from the same blend the project uses, so its rounding can't upset
    // the exact comparison. One pass gives about 128 in each colour channel; a second over it
    // would give about 191.
    const uint32_t once = PixelRows::BlendPixel(0xFF000000, 0x80FFFFFF, 255);
    int inside = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const uint32_t pixel = PixelAt(*target, x, y);
            if (pixel == 0xFF000000) continue;
            ++inside;
            ASSERT_EQ(pixel, once) << x << "," << y;
        }
    }
    // Every pixel whose centre is well inside the quad was filled.
    for (int y = 40; y < 200; ++y) EXPECT_NE(PixelAt(*target, 110, y), 0xFF000000u) << y;
    // The quad's area is about 34,100 pixels, so this fails if a large part of it is left empty,
    // which the loop above skips as background.
    EXPECT_GT(inside, 30000);
}

TEST(TriangleFillerTest, FillsWhatSdlsRasterizerFillsExceptAlongEdges) {
    const Surface ours = MakeSurface(SIZE, SIZE, 0xFF204060), sdls = MakeSurface(SIZE, SIZE, 0xFF204060);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    TriangleFiller filler;
    // A fixed seed gives the same triangles on each run, so a failure can be repeated. The corners
    // come in either turning direction.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spot(0.0f, float(SIZE));
    std::vector<std::pair<SDL_FPoint, SDL_FPoint>> edges;
    for (int triangle = 0; triangle < 20; ++triangle) {
        const Uint8 alpha = 255;  // blending is PixelRows' business; this is about coverage
        TriangleFiller::Vertex corners[3];
        SDL_Vertex reference[3];
        for (int i = 0; i < 3; ++i) {
            const float x = spot(random), y = spot(random);
            // Position, texture coordinates, then colour and alpha from 0 to 255; SDL's vertex
            // below takes position, colour, then texture coordinates.
            corners[i] = {x, y, 0.0f, 0.0f, 255.0f, 200.0f, 100.0f, float(alpha)};
            reference[i] = {{x, y}, {255, 200, 100, alpha}, {0.0f, 0.0f}};
        }
        filler.Fill(*ours, {0, 0, SIZE, SIZE}, corners[0], corners[1], corners[2], nullptr, false);
        SDL_RenderGeometry(renderer, nullptr, reference, 3, nullptr, 0);
        // The edges of all triangles are gathered, because the surfaces are compared once, after
        // the last triangle.
        for (int i = 0; i < 3; ++i) edges.push_back({reference[i].position, reference[(i + 1) % 3].position});
    }
    // SDL may queue its drawing, so it must be flushed before the surface is read. The renderer
    // only borrows the surface, which outlives it.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    // The edge rules differ by a pixel here and there; away from the edges nothing does.
    auto nearAnEdge = [&](float x, float y) {
        for (const auto& [p, q] : edges) {
            const float dx = q.x - p.x, dy = q.y - p.y;
            // Projects the point on the edge and clamps to its ends, giving the nearest point of
            // the segment and not of the endless line. For an edge from (0,0) to (10,0), the point
            // (14,3) gives t = 1.4, clamped to 1, and a distance of 5 from the end.
            const float t = std::clamp(((x - p.x) * dx + (y - p.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            if (std::hypot(x - (p.x + t * dx), y - (p.y + t * dy)) < 1.5f) return true;
        }
        return false;
    };
    int differentInside = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const uint32_t a = PixelAt(*ours, x, y), b = PixelAt(*sdls, x, y);
            for (int shift : {0, 8, 16}) {
                // Differences of up to 2 levels in a colour channel pass as rounding; alpha isn't
                // compared. The break counts a pixel once even if several channels differ.
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 2) {
                    differentInside += !nearAnEdge(float(x) + 0.5f, float(y) + 0.5f);
                    break;
                }
            }
        }
    }
    EXPECT_EQ(differentInside, 0);
}

TEST(TriangleFillerTest, TexturesLandTexelForTexelWithTheirTopLeftFirst) {
    // A 4 x 4 texture of distinct texels over a 64-pixel square: 16 pixels a texel each way.
    const Surface texture = MakeSurface(4, 4, 0);
    // Texels are numbered 1 to 16 in the blue byte, so none equals the black background.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texture->pixels) + y * texture->pitch)[x] =
                0xFF000000u | uint32_t(y * 4 + x + 1);
    }
    const Surface target = MakeSurface(SIZE, SIZE, 0xFF000000);
    TriangleFiller filler;
    const TriangleFiller::Vertex a{10, 20, 0, 0}, b{74, 20, 4, 0}, c{74, 84, 4, 4}, d{10, 84, 0, 4};
    filler.Fill(*target, {0, 0, SIZE, SIZE}, a, b, c, texture.get(), false);
    filler.Fill(*target, {0, 0, SIZE, SIZE}, a, c, d, texture.get(), false);
    for (int ty = 0; ty < 4; ++ty) {
        for (int tx = 0; tx < 4; ++tx) {
            // Checks the first and last pixel of each 16-pixel block. Pixel 25 has its centre at
            // 25.5, so u = 15.5 / 16, still texel 0; pixel 26 gives 16.5 / 16, texel 1.
            for (int corner : {0, 15}) {
                EXPECT_EQ(PixelAt(*target, 10 + tx * 16 + corner, 20 + ty * 16 + corner) & 0xFF,
                          uint32_t(ty * 4 + tx + 1))
                    << tx << "," << ty;
            }
        }
    }
    EXPECT_EQ(PixelAt(*target, 9, 20), 0xFF000000u);   // nothing outside
    EXPECT_EQ(PixelAt(*target, 74, 84), 0xFF000000u);  // right and bottom edges excluded
}

TEST(TriangleFillerTest, ATurnedTextureRunningPastItsEdgesTakesTheNearestTexelClamped) {
    // Texels tell their column and row; the triangle is turned, and its texture coordinates run
    // past the texture on every side, so spans step both ways across it and clamp at its edges.
    constexpr int TEXELS = 8;
    // Row and column sit in separate bytes: column 3 of row 5 is 0xFF000503. No texel can equal
    // the white background that marks untouched pixels.
    const Surface texture = MakeSurface(TEXELS, TEXELS, 0);
    for (int y = 0; y < TEXELS; ++y) {
        for (int x = 0; x < TEXELS; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texture->pixels) + y * texture->pitch)[x] =
                0xFF000000u | uint32_t(y << 8 | x);
    }
    const Surface target = MakeSurface(SIZE, SIZE, 0xFFFFFFFFu);
    TriangleFiller filler;
    const TriangleFiller::Vertex a{20.3f, 30.7f, -3.0f, -2.5f}, b{230.1f, 60.2f, 11.0f, -3.0f},
        c{90.6f, 240.4f, 2.0f, 11.5f};
    filler.Fill(*target, {0, 0, SIZE, SIZE}, a, b, c, texture.get(), false);
    // Twice the signed area of the triangle. Dividing by it makes the weights below come out
    // positive inside, whichever way the corners turn.
    const double det = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
    int checked = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const uint32_t pixel = PixelAt(*target, x, y);
            if (pixel == 0xFFFFFFFFu) continue;
            // The shares of corners b and c at the pixel's centre; a has the rest. At b itself wb
            // is 1 and wc is 0, so u and v are exactly b's.
            const double wb = ((x + 0.5 - a.x) * (c.y - a.y) - (c.x - a.x) * (y + 0.5 - a.y)) / det;
            const double wc = ((b.x - a.x) * (y + 0.5 - a.y) - (x + 0.5 - a.x) * (b.y - a.y)) / det;
            const double u = a.u + wb * (b.u - a.u) + wc * (c.u - a.u);
            const double v = a.v + wb * (b.v - a.v) + wc * (c.v - a.v);
            // Fixed-point steps may land the other side of a texel's border right on it.
            auto nearBorder = [](double t) { return std::fabs(t - std::round(t)) < 0.01; };
            if (nearBorder(u) || nearBorder(v)) continue;
            // Coordinates outside the texture take its edge texel: u = -2.3 floors to -3 and
            // clamps to 0, u = 9.7 floors to 9 and clamps to 7.
            const int expectedX = std::clamp(int(std::floor(u)), 0, TEXELS - 1);
            const int expectedY = std::clamp(int(std::floor(v)), 0, TEXELS - 1);
            ASSERT_EQ(pixel, 0xFF000000u | uint32_t(expectedY << 8 | expectedX)) << x << "," << y;
            ++checked;
        }
    }
    // The triangle covers about 21,000 pixels, so the test can't pass by skipping most of them as
    // untouched or near a border.
    EXPECT_GT(checked, 10000);
}

}  // namespace
}  // namespace engine
