#pragma once
// Two-dimensional drawing on an SDL renderer in screen pixels with the origin at the bottom-left
// and y up, the engine's screen convention. Every draw blends with straight alpha; a colour's
// components above 1 are clamped.
//
// Given the pixels the software renderer draws into, the painter fills rectangles and copies
// images into them itself (PixelRows): opaque fills and opaque images are copied without
// blending, a plain white image is a fill, and a scaled, mirrored or tinted image is sampled
// straight from its source into the frame (ScaledRows), or, where it keeps its size from frame
// to frame, drawn from a copy made ready at that size (ScaledCopies), so that only blending in
// place is left; triangles it fills itself too (TriangleFiller). Images and fills land on whole
// pixels, their edges rounded, so that images that share an edge (the cells of a sliced image)
// meet without a gap.

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class ScaledCopies;
class ScaledRows;
class TriangleFiller;
struct SpriteImage;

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
    // `target`: the ARGB8888 pixels `renderer` draws into, when it is a software renderer; null
    // for renderers that draw elsewhere (a GPU).
    Painter(SDL_Renderer* renderer, Vector2Int screenSize, SDL_Surface* target = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    Vector2Int screenSize() const { return screenSize_; }
    // Whether the painter draws into the pixels itself, so images need no textures.
    bool drawsPixels() const { return target_ != nullptr; }

    void Clear(const Color& color);
    void FillRect(const Rect& rect, const Color& color, PaintBlend blend = PaintBlend::Alpha);
    // A convex polygon, drawn as a fan from its first point.
    void FillConvex(const std::vector<Vector2>& points, const Color& color);
    // Triangles, three vertices each; `image` may be null for plain colour.
    void FillTriangles(const std::vector<PaintVertex>& vertices, const SpriteImage* image,
                       PaintBlend blend = PaintBlend::Alpha);
    // An axis-aligned image; `source` is the part of the image in texture coordinates (0..1,
    // bottom-left origin), an empty rect for all of it.
    void DrawImage(const SpriteImage& image, const Rect& source, const Rect& destination, const Color& tint,
                   bool flipX = false, bool flipY = false, PaintBlend blend = PaintBlend::Alpha);
    // A textured quad through four corners (bottom-left, bottom-right, top-right, top-left),
    // cut into `subdivisions` x `subdivisions` cells so perspective quads bend less.
    void DrawQuad(const SpriteImage* image, const Vector2 (&corners)[4], const Color& tint,
                  Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}, int subdivisions = 1,
                  PaintBlend blend = PaintBlend::Alpha);
    // A strip of quads through the points with a width and colour per point.
    void DrawPolyline(const std::vector<Vector2>& points, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool closed = false);
    void DrawLine(Vector2 from, Vector2 to, float width, const Color& color);

    // The frame is drawn: scaled copies not drawn in it and the next stop paying.
    void EndFrame();

    // Clipping to screen rectangles, nested by intersection.
    void PushClip(const Rect& rect);
    void PopClip();

    // Triangles drawn since the last reset, for benchmarks.
    long long trianglesDrawn() const { return trianglesDrawn_; }
    void ResetCounters() { trianglesDrawn_ = 0; }
    // The copies kept for drawing scaled, mirrored or tinted images (with a target only).
    const ScaledCopies* scaledCopies() const { return copies_.get(); }

private:
    struct PixelRect {
        int x0, y0, x1, y1;  // SDL pixels: from the top-left, end exclusive
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };
    // Screen rectangle (y up) to the whole SDL pixels it covers, edges rounded.
    PixelRect ToPixels(const Rect& rect) const;
    PixelRect VisibleArea() const;
    static PixelRect Intersection(const PixelRect& a, const PixelRect& b);
    void ApplyClip();
    void FillPixels(const PixelRect& area, const Color& color, PaintBlend blend);
    // Triangles onto the target, three vertices each (or by `indices`, three each).
    void FillTrianglePixels(const std::vector<PaintVertex>& vertices, const std::vector<int>* indices,
                            const SpriteImage* image, PaintBlend blend);
    void CopyPixels(const SpriteImage& image, const PixelRect& sourcePixels, const PixelRect& area,
                    const Color& tint, bool flipX, bool flipY, PaintBlend blend);
    // Copies `source` (ARGB8888) from (sourceX, sourceY) onward onto the visible part of `area`
    // of the target, pixel for pixel.
    void Composite(const SDL_Surface& source, int sourceX, int sourceY, const PixelRect& area, bool opaque,
                   uint32_t alpha, PaintBlend blend);
    // Row `y` of the target, from the top.
    uint32_t* TargetRow(int y) const;
    // `width` pixels of `from` onto `to`: copied when opaque, else blended or added.
    static void PutRow(uint32_t* to, const uint32_t* from, int width, bool opaque, uint32_t alpha,
                       PaintBlend blend);

    SDL_Renderer* renderer_;
    Vector2Int screenSize_;
    SDL_Surface* target_;
    std::vector<Rect> clips_;
    long long trianglesDrawn_ = 0;
    std::unique_ptr<ScaledCopies> copies_;    // with a target only
    std::unique_ptr<TriangleFiller> filler_;  // with a target only
    std::unique_ptr<ScaledRows> rows_;        // with a target only
    std::vector<uint32_t> row_;               // one row of a scaled image being drawn
};

}  // namespace engine
