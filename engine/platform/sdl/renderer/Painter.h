#pragma once
// Two-dimensional drawing on an SDL renderer in screen pixels with the origin at the bottom-left
// and y up, the engine's screen convention. Every draw blends with straight alpha; a colour's
// components above 1 are clamped.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// One corner of a textured or coloured triangle. Texture coordinates run 0..1 with (0, 0) at the
// image's bottom-left, like screen points.
struct PaintVertex {
    Vector2 position;
    Color color = Color::WHITE;
    Vector2 uv{0.0f, 0.0f};
};

enum class PaintBlend { Alpha, Additive };

class Painter {
public:
    Painter(SDL_Renderer* renderer, Vector2Int screenSize);

    SDL_Renderer* renderer() const { return renderer_; }
    Vector2Int screenSize() const { return screenSize_; }

    void Clear(const Color& color);
    void FillRect(const Rect& rect, const Color& color);
    // A convex polygon, drawn as a fan from its first point.
    void FillConvex(const std::vector<Vector2>& points, const Color& color);
    // Triangles, three vertices each; `texture` may be null for plain colour.
    void FillTriangles(const std::vector<PaintVertex>& vertices, SDL_Texture* texture,
                       PaintBlend blend = PaintBlend::Alpha);
    // An axis-aligned image; `source` is the part of the texture in texture coordinates (0..1,
    // bottom-left origin), an empty rect for all of it.
    void DrawImage(SDL_Texture* texture, const Rect& source, const Rect& destination, const Color& tint,
                   bool flipX = false, bool flipY = false, PaintBlend blend = PaintBlend::Alpha);
    // A textured quad through four corners (bottom-left, bottom-right, top-right, top-left),
    // cut into `subdivisions` x `subdivisions` cells so perspective quads bend less.
    void DrawQuad(SDL_Texture* texture, const Vector2 (&corners)[4], const Color& tint,
                  Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}, int subdivisions = 1,
                  PaintBlend blend = PaintBlend::Alpha);
    // A strip of quads through the points with a width and colour per point.
    void DrawPolyline(const std::vector<Vector2>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool closed = false);
    void DrawLine(Vector2 from, Vector2 to, float width, const Color& color);

    // Clipping to screen rectangles, nested by intersection.
    void PushClip(const Rect& rect);
    void PopClip();

    // Triangles drawn since the last reset, for benchmarks.
    long long trianglesDrawn() const { return trianglesDrawn_; }
    void ResetCounters() { trianglesDrawn_ = 0; }

private:
    void ApplyClip();

    SDL_Renderer* renderer_;
    Vector2Int screenSize_;
    std::vector<Rect> clips_;
    long long trianglesDrawn_ = 0;
};

}  // namespace engine
