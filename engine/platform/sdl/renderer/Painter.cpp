/*
 * Draws rectangles, triangles, images, quads and lines given in screen coordinates (origin
 * bottom-left, y up), turning y over to top-down pixel rows on the way out. When the constructor
 * accepts the target surface, shapes are computed here and written straight into its ARGB pixels
 * through FillPixels, FillTrianglePixels and CopyPixels; otherwise the same calls become SDL
 * render calls. Both routes share one clip stack: its top bounds VisibleArea for direct writes and
 * is handed to SDL by ApplyClip. The direct route flushes SDL's queued commands before it touches
 * pixels, so the two kinds of drawing keep the order they were asked for.
 */
#include "engine/platform/sdl/renderer/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/renderer/PixelRows.h"
#include "engine/platform/sdl/renderer/ScaledCopies.h"
#include "engine/platform/sdl/renderer/ScaledRows.h"
#include "engine/platform/sdl/renderer/SpriteImage.h"
#include "engine/platform/sdl/renderer/TriangleFiller.h"

namespace engine {

namespace {

// Kept scaled copies may hold this many screens of pixels: more than the images that keep their
// size on screen in one frame cover.
constexpr size_t COPY_BUDGET_SCREENS = 2;
// A copy asks the caches for its rows this many rows before it draws them.
constexpr int PREFETCH_ROWS_AHEAD = 2;
// Coordinates beyond this are far off screen; kept in range so rounding them stays defined.
constexpr float FAR_OFF = float(1 << 22);

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -0.5 gives -1. The clamp
// also keeps the difference of two results well inside an int, which the width and height sums
// rely on.
int RoundedPixel(float value) {
    return int(std::lround(std::clamp(value, -FAR_OFF, FAR_OFF)));
}

// Values outside 0..1 saturate instead of wrapping: 1.2 gives 255, and 0.5 gives 127.5, rounded to
// 128.
Uint8 ToByte(float value) {
    return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_BlendMode ToSdl(PaintBlend blend) {
    return blend == PaintBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Rectangles that do not meet give a zero-sized result, never a negative one: x ranges 0..10 and
// 20..30 give 20..20. The clip stack can therefore keep intersecting with it and stay empty.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// A quarter turn counterclockwise with y up: (1, 0) becomes (0, 1), so the result points to the
// left of the direction of travel.
Vector2 Perpendicular(Vector2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

// target_ doubles as the switch between the two drawing routes: when it is non-null, copies_,
// rows_ and filler_ exist too, and the drawing methods use them without further checks.
Painter::Painter(SDL_Renderer* renderer, Vector2Int screenSize, SDL_Surface* target)
    : renderer_(renderer), screenSize_(screenSize), target_(target) {
    // Direct writes treat a pixel as one 32-bit ARGB word and clip only against screenSize_, so a
    // surface in another format or smaller than the screen must be turned down here; otherwise
    // rows would be misread or written past their end.
    if (target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888 && target_->w >= screenSize.x &&
        target_->h >= screenSize.y) {
        // The budget is in bytes, four to a pixel: a 1920x1080 screen allows 2 * 1920 * 1080 * 4 =
        // 16,588,800.
        copies_ = std::make_unique<ScaledCopies>(COPY_BUDGET_SCREENS * size_t(screenSize.x) *
                                                 size_t(screenSize.y) * 4);
        rows_ = std::make_unique<ScaledRows>();
        filler_ = std::make_unique<TriangleFiller>();
    } else {
        // Forgetting the surface sends every later draw through the SDL renderer.
        target_ = nullptr;
    }
}

// Defined here, where the types held by the unique_ptr members are complete, as their deletion
// needs.
Painter::~Painter() = default;

// Rounds the edges, not the size, so two rectangles sharing an edge meet with neither gap nor
// overlap. The top edge comes from YMax: on a screen 1080 high, y 10..20 becomes rows 1060..1070,
// with the end row excluded.
Painter::PixelRect Painter::ToPixels(const Rect& rect) const {
    const float height = float(screenSize_.y);
    return {RoundedPixel(rect.XMin()), RoundedPixel(height - rect.YMax()), RoundedPixel(rect.XMax()),
            RoundedPixel(height - rect.YMin())};
}

// Unlike Intersect above, this can return negative sizes when the areas do not meet, so callers
// test Width() and Height() for <= 0 before using the result.
Painter::PixelRect Painter::Intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The pixels that may be written now: the screen narrowed by the top of the clip stack. Staying
// inside the screen is what keeps TargetRow within the surface. Clip edges round outward, as in
// ApplyClip, so a partly covered pixel counts as visible. The result may be empty or inverted.
Painter::PixelRect Painter::VisibleArea() const {
    PixelRect area{0, 0, screenSize_.x, screenSize_.y};
    if (clips_.empty()) return area;
    const Rect& clip = clips_.back();
    area.x0 = std::max(area.x0, int(std::floor(clip.XMin())));
    area.x1 = std::min(area.x1, int(std::ceil(clip.XMax())));
    area.y0 = std::max(area.y0, int(std::floor(float(screenSize_.y) - clip.YMax())));
    area.y1 = std::min(area.y1, int(std::ceil(float(screenSize_.y) - clip.YMin())));
    return area;
}

void Painter::Clear(const Color& color) {
    if (target_) {
        // The alpha is forced to 1 so the old contents are replaced whatever alpha the caller
        // passed; the area keeps the clear inside the current clip.
        FillPixels(VisibleArea(), Color{color.r, color.g, color.b, 1.0f}, PaintBlend::Alpha);
        return;
    }
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    if (clips_.empty()) {
        SDL_RenderClear(renderer_);
    } else {
        // SDL_RenderClear ignores the clip rectangle, so a clipped clear has to be an opaque fill
        // of the clip instead.
        FillRect(clips_.back(), Color{color.r, color.g, color.b, 1.0f});
    }
}

// A rectangle thinner than a pixel can vanish: x 10.1..10.4 rounds to 10..10 and nothing is drawn
// or counted. The count of two triangles is taken before clipping, so a fill hidden by the clip
// still adds to it.
void Painter::FillRect(const Rect& rect, const Color& color, PaintBlend blend) {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    const PixelRect area = ToPixels(rect);
    if (area.Width() <= 0 || area.Height() <= 0) return;
    trianglesDrawn_ += 2;
    if (target_) {
        FillPixels(area, color, blend);
        return;
    }
    const SDL_Color c = ToSdl(color);
    // An opaque fill replaces what is under it: no blending needed.
    const bool opaque = blend == PaintBlend::Alpha && c.a == 255;
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect r{area.x0, area.y0, area.Width(), area.Height()};
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::FillPixels(const PixelRect& area, const Color& color, PaintBlend blend) {
    const PixelRect shown = Intersection(area, VisibleArea());
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    SDL_RenderFlush(renderer_);  // after what the renderer was asked to draw before
    const SDL_Color c = ToSdl(color);
    // Packs the colour in the surface's own word layout, alpha in the top byte: opaque red is
    // 0xFFFF0000.
    const uint32_t argb = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    for (int y = shown.y0; y < shown.y1; ++y) {
        uint32_t* row = TargetRow(y) + shown.x0;
        if (blend == PaintBlend::Additive) {
            PixelRows::AddFill(row, shown.Width(), argb);
        } else {
            PixelRows::BlendFill(row, shown.Width(), argb);
        }
    }
}

// Cuts the polygon into a fan around points[0]: five points give three triangles and nine
// vertices. This holds only for convex outlines in order around the edge; on a concave one the fan
// would also cover ground outside it.
void Painter::FillConvex(const std::vector<Vector2>& points, const Color& color) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    std::vector<PaintVertex> vertices;
    vertices.reserve((points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        vertices.push_back({points[0], color});
        vertices.push_back({points[i], color});
        vertices.push_back({points[i + 1], color});
    }
    FillTriangles(vertices, nullptr);
}

// Takes separate triangles, three vertices each with nothing shared, so the vertex count should be
// a multiple of three. With no image the vertex colours alone fill the shape.
void Painter::FillTriangles(const std::vector<PaintVertex>& vertices, const SpriteImage* image,
                            PaintBlend blend) {
    if (vertices.size() < 3) return;
    trianglesDrawn_ += static_cast<long long>(vertices.size() / 3);
    if (target_) {
        FillTrianglePixels(vertices, nullptr, image, blend);
        return;
    }
    std::vector<SDL_Vertex> converted(vertices.size());
    const float height = float(screenSize_.y);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& v = vertices[i];
        // Texture v is turned over along with y, since v is 0 at the bottom here and at the top
        // for SDL.
        converted[i] =
            SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
    }
    SDL_Texture* texture = image ? image->texture : nullptr;
    if (texture) {
        // The colour and alpha mods stay on a texture between calls and DrawImage sets them to its
        // tint. Here the tint is already in the vertices, so they go back to 255 or the last
        // image's tint would multiply in.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    SDL_RenderGeometry(renderer_, texture, converted.data(), int(converted.size()), nullptr, 0);
}

// The direct route for both triangle lists and quads: with indices null the vertices are taken
// three at a time in order, otherwise the indices pick them. Indices are not range-checked, so
// each must lie below vertices.size().
void Painter::FillTrianglePixels(const std::vector<PaintVertex>& vertices, const std::vector<int>* indices,
                                 const SpriteImage* image, PaintBlend blend) {
    const PixelRect visible = VisibleArea();
    if (visible.Width() <= 0 || visible.Height() <= 0) return;
    SDL_RenderFlush(renderer_);  // after what the renderer was asked to draw before
    const SDL_Surface* texture = image ? image->pixels : nullptr;
    const float height = float(screenSize_.y);
    const float textureWidth = texture ? float(texture->w) : 1.0f,
                textureHeight = texture ? float(texture->h) : 1.0f;
    // Converts to what the filler works in: top-down pixels for the position, source pixels rather
    // than 0..1 for the texture, and 0..255 for the colour. On a texture 64 high, v = 0.75 becomes
    // (1 - 0.75) * 64 = 16 rows from the top.
    auto corner = [&](const PaintVertex& v) {
        const SDL_Color c = ToSdl(v.color);
        return TriangleFiller::Vertex{v.position.x,
                                      height - v.position.y,
                                      v.uv.x * textureWidth,
                                      (1.0f - v.uv.y) * textureHeight,
                                      float(c.r),
                                      float(c.g),
                                      float(c.b),
                                      float(c.a)};
    };
    const TriangleFiller::Area area{visible.x0, visible.y0, visible.x1, visible.y1};
    const size_t count = indices ? indices->size() : vertices.size();
    // The i + 2 bound drops one or two leftover vertices at the end instead of reading past the
    // list.
    for (size_t i = 0; i + 2 < count; i += 3) {
        const PaintVertex& a = vertices[size_t(indices ? (*indices)[i] : int(i))];
        const PaintVertex& b = vertices[size_t(indices ? (*indices)[i + 1] : int(i + 1))];
        const PaintVertex& c = vertices[size_t(indices ? (*indices)[i + 2] : int(i + 2))];
        filler_->Fill(*target_, area, corner(a), corner(b), corner(c), texture,
                      blend == PaintBlend::Additive);
    }
}

// `source` is a part of the image in fractions of its size, measured from the bottom-left; one
// without a positive width and height means the whole image. Flips and negative destination sizes
// combine, so a flipX with a negative width cancels out.
void Painter::DrawImage(const SpriteImage& image, const Rect& source, const Rect& destination,
                        const Color& tint, bool flipX, bool flipY, PaintBlend blend) {
    if ((!image.texture && !(target_ && image.pixels)) || tint.a <= 0.0f || destination.width == 0.0f ||
        destination.height == 0.0f)
        return;
    // Negative sizes mirror, like a negative scale.
    Rect target = destination;
    // Moves the origin to the other edge so the covered area stays the same: x = 100 with width
    // -40 becomes x = 60 with width 40, mirrored.
    if (target.width < 0.0f) {
        target.x += target.width;
        target.width = -target.width;
        flipX = !flipX;
    }
    if (target.height < 0.0f) {
        target.y += target.height;
        target.height = -target.height;
        flipY = !flipY;
    }
    // Comes before the triangle count below because FillRect adds its own two.
    if (image.plainWhite) {
        FillRect(target, tint, blend);  // tinted white is the tint
        return;
    }
    const PixelRect area = ToPixels(target);
    if (area.Width() <= 0 || area.Height() <= 0) return;
    PixelRect sourcePixels{0, 0, image.width, image.height};
    if (source.width > 0.0f && source.height > 0.0f) {
        // From fractions to source pixels, rows counted from the top: on an image 64 high, y
        // 0.75..1 gives rows 0..16. The max keeps at least one pixel, so a sliver of the image
        // still has something to scale.
        sourcePixels.x0 = int(std::lround(source.XMin() * float(image.width)));
        sourcePixels.x1 = std::max(sourcePixels.x0 + 1, int(std::lround(source.XMax() * float(image.width))));
        sourcePixels.y0 = int(std::lround((1.0f - source.YMax()) * float(image.height)));
        sourcePixels.y1 =
            std::max(sourcePixels.y0 + 1, int(std::lround((1.0f - source.YMin()) * float(image.height))));
        // The start is clamped first, to the last pixel at most, so that start + 1 never exceeds
        // the image size; std::clamp needs its lower bound no greater than its upper one.
        sourcePixels.x0 = std::clamp(sourcePixels.x0, 0, image.width - 1);
        sourcePixels.y0 = std::clamp(sourcePixels.y0, 0, image.height - 1);
        sourcePixels.x1 = std::clamp(sourcePixels.x1, sourcePixels.x0 + 1, image.width);
        sourcePixels.y1 = std::clamp(sourcePixels.y1, sourcePixels.y0 + 1, image.height);
    }
    trianglesDrawn_ += 2;
    if (target_) {
        CopyPixels(image, sourcePixels, area, tint, flipX, flipY, blend);
        return;
    }
    // Renderers that scale, tint and mirror for themselves.
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(image.texture, c.a);
    // An image without transparency drawn at full alpha can overwrite what is below, so blending
    // is switched off. Additive drawing still has to blend, as it depends on what is there.
    SDL_SetTextureBlendMode(image.texture, image.opaque && c.a == 255 && blend == PaintBlend::Alpha
                                               ? SDL_BLENDMODE_NONE
                                               : ToSdl(blend));
    const SDL_Rect from{sourcePixels.x0, sourcePixels.y0, sourcePixels.Width(), sourcePixels.Height()};
    const SDL_Rect to{area.x0, area.y0, area.Width(), area.Height()};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, image.texture, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
}

// Picks the cheapest of three ways: pixels that need no change are composited directly, a size
// that repeats comes from a kept scaled copy, and anything else is scaled row by row for the
// visible part only.
void Painter::CopyPixels(const SpriteImage& image, const PixelRect& sourcePixels, const PixelRect& area,
                         const Color& tint, bool flipX, bool flipY, PaintBlend blend) {
    if (!image.pixels) return;
    const SDL_Color c = ToSdl(tint);
    const bool opaque = image.opaque && c.a == 255 && blend == PaintBlend::Alpha;
    // The bitwise and is 255 only when red, green and blue all are, meaning there is no colour
    // tint. Alpha need not be full, since Composite applies it.
    const bool asIs = sourcePixels.Width() == area.Width() && sourcePixels.Height() == area.Height() &&
                      !flipX && !flipY && (c.r & c.g & c.b) == 255;
    if (asIs) {
        Composite(*image.pixels, sourcePixels.x0, sourcePixels.y0, area, opaque, c.a, blend);
        return;
    }
    // Names the whole scaled image, tint and mirroring included, but leaves alpha out: it is
    // applied while compositing, so an image fading in or out keeps matching the same copy.
    ScaledCopies::Key key{.image = image.id,
                          .sourceX = sourcePixels.x0,
                          .sourceY = sourcePixels.y0,
                          .sourceWidth = sourcePixels.Width(),
                          .sourceHeight = sourcePixels.Height(),
                          .width = area.Width(),
                          .height = area.Height(),
                          .windowWidth = area.Width(),
                          .windowHeight = area.Height(),
                          .flipX = flipX,
                          .flipY = flipY,
                          .red = c.r,
                          .green = c.g,
                          .blue = c.b};
    const PixelRect shown = Intersection(area, VisibleArea());
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    // A copy pays where the image keeps its size from frame to frame and is no larger than the
    // screen; otherwise the part on screen is drawn straight from the source.
    if (int64_t(area.Width()) * area.Height() <= int64_t(screenSize_.x) * screenSize_.y &&
        copies_->Pays(key)) {
        if (const SDL_Surface* copy = copies_->Get(image, key))
            Composite(*copy, 0, 0, area, opaque, c.a, blend);
        return;
    }
    // Narrows the key from the whole scaled image to the part on screen, counted from its
    // top-left: an image starting at x = -30 gets windowX = 30. This has to follow the copy
    // lookup, whose key covers the full size.
    key.windowX = shown.x0 - area.x0;
    key.windowY = shown.y0 - area.y0;
    key.windowWidth = shown.Width();
    key.windowHeight = shown.Height();
    SDL_RenderFlush(renderer_);  // after what the renderer was asked to draw before
    rows_->Start(*image.pixels, key);
    row_.resize(size_t(shown.Width()));
    for (int y = shown.y0; y < shown.y1; ++y) {
        uint32_t* to = TargetRow(y) + shown.x0;
        if (opaque) {
            // An opaque row is scaled straight into the target. Other rows go through row_ first,
            // because blending needs the scaled pixels and the old target pixels side by side;
            // row_ is a member so its memory is reused between draws.
            rows_->Row(y - shown.y0, to);
        } else {
            rows_->Row(y - shown.y0, row_.data());
            PutRow(to, row_.data(), shown.Width(), false, c.a, blend);
        }
    }
}

// Row 0 is the top. The pitch is in bytes and may be larger than four times the width, hence the
// step through a byte pointer. There is no range check: callers pass rows inside VisibleArea.
uint32_t* Painter::TargetRow(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
}

// Writes one row of already scaled and tinted pixels. With `opaque` set, alpha and blend are
// ignored and the pixels are copied over the old ones, so it may be set only for full alpha,
// ordinary blending and a source without transparency.
void Painter::PutRow(uint32_t* to, const uint32_t* from, int width, bool opaque, uint32_t alpha,
                     PaintBlend blend) {
    if (opaque) {
        std::copy(from, from + width, to);
    } else if (blend == PaintBlend::Additive) {
        PixelRows::Add(to, from, width, alpha);
    } else {
        PixelRows::Blend(to, from, width, alpha);
    }
}

// Draws pixels one to one, without scaling: sourceX and sourceY give the source pixel that lands
// on the top-left of `area`, even when that corner is clipped away.
void Painter::Composite(const SDL_Surface& source, int sourceX, int sourceY, const PixelRect& area,
                        bool opaque, uint32_t alpha, PaintBlend blend) {
    const PixelRect shown = Intersection(area, VisibleArea());
    if (shown.Width() <= 0 || shown.Height() <= 0) return;
    SDL_RenderFlush(renderer_);  // after what the renderer was asked to draw before
    const int width = shown.Width();
    // Skips the source columns that were clipped off: with sourceX = 5 and an area starting at x =
    // -10 on an unclipped screen, the first pixel read is 5 + (0 - -10) = 15.
    const int fromX = sourceX + (shown.x0 - area.x0);
    for (int y = shown.y0; y < shown.y1; ++y) {
        const int fromY = sourceY + (y - area.y0);
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                                             fromY * source.pitch) +
                           fromX;
        // The last rows ask for nothing, as the row ahead would lie past the visible part. The
        // target row is fetched only when blending, which reads it; an opaque copy just overwrites
        // it.
        if (y + PREFETCH_ROWS_AHEAD < shown.y1) {
            PixelRows::Prefetch(reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(from) +
                                                                  PREFETCH_ROWS_AHEAD * source.pitch),
                                width);
            if (!opaque) PixelRows::Prefetch(TargetRow(y + PREFETCH_ROWS_AHEAD) + shown.x0, width, true);
        }
        PutRow(TargetRow(y) + shown.x0, from, width, opaque, alpha, blend);
    }
}

// corners[0] takes uvMin, corners[1] the largest u with the smallest v, corners[2] uvMax and
// corners[3] the smallest u with the largest v. The quad becomes a grid of cells because two
// triangles alone bend the image along their diagonal when opposite sides differ, as in
// perspective; more cells make that less visible. Four subdivisions give 25 vertices and 32
// triangles, and values outside 1..16 are clamped.
void Painter::DrawQuad(const SpriteImage* image, const Vector2 (&corners)[4], const Color& tint,
                       Vector2 uvMin, Vector2 uvMax, int subdivisions, PaintBlend blend) {
    if (tint.a <= 0.0f) return;
    const int cells = std::clamp(subdivisions, 1, 16);
    std::vector<PaintVertex> vertices;
    vertices.reserve(size_t((cells + 1) * (cells + 1)));
    for (int row = 0; row <= cells; ++row) {
        const float v = float(row) / float(cells);
        const Vector2 left = glm::mix(corners[0], corners[3], v);
        const Vector2 right = glm::mix(corners[1], corners[2], v);
        for (int column = 0; column <= cells; ++column) {
            const float u = float(column) / float(cells);
            vertices.push_back({glm::mix(left, right, u), tint, glm::mix(uvMin, uvMax, Vector2(u, v))});
        }
    }
    std::vector<int> indices;
    indices.reserve(size_t(cells * cells * 6));
    const int stride = cells + 1;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // The cell's corners in order around it, split along a-c. With two cells a side the
            // stride is 3, so row 1, column 0 uses a = 3, b = 4, c = 7, d = 6.
            const int a = row * stride + column, b = a + 1, c = a + stride + 1, d = a + stride;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    trianglesDrawn_ += static_cast<long long>(indices.size() / 3);
    if (target_) {
        FillTrianglePixels(vertices, &indices, image, blend);
        return;
    }
    const float height = float(screenSize_.y);
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const PaintVertex& v : vertices) {
        converted.push_back(
            SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
    }
    SDL_Texture* texture = image ? image->texture : nullptr;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    SDL_RenderGeometry(renderer_, texture, converted.data(), int(converted.size()), indices.data(),
                       int(indices.size()));
}

// Builds a band of triangles around the line, with a width and colour for each point that blend
// along the segments. Neighbouring segments share their edge points at a joint, so it shows no
// gap. Draws nothing when there are fewer than two points or either other list is shorter than the
// points.
void Painter::DrawPolyline(const std::vector<Vector2>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors, bool closed) {
    const size_t count = points.size();
    if (count < 2 || widths.size() < count || colors.size() < count) return;
    // Each point gets an offset along the mitre of its two segments, limited so sharp turns do
    // not spike.
    constexpr float MITRE_LIMIT = 3.0f;
    std::vector<Vector2> left(count), right(count);
    // Points that coincide have no direction; a fixed one stands in so the division cannot produce
    // NaN.
    auto direction = [&](size_t from, size_t to) {
        const Vector2 d = points[to] - points[from];
        const float length = glm::length(d);
        return length > 1e-4f ? d / length : Vector2(1.0f, 0.0f);
    };
    for (size_t i = 0; i < count; ++i) {
        // An open line's ends have one neighbour only, so `in` and `out` become equal there and
        // the end is cut square. A closed line wraps round to the other end instead.
        const bool hasPrevious = i > 0 || closed, hasNext = i + 1 < count || closed;
        const Vector2 in = hasPrevious ? direction(i > 0 ? i - 1 : count - 1, i) : direction(i, i + 1);
        const Vector2 out = hasNext ? direction(i, (i + 1) % count) : in;
        Vector2 mitre = Perpendicular(in + out);
        const float mitreLength = glm::length(mitre);
        // When the line turns straight back, in + out is nearly zero and has no direction, so the
        // incoming segment's own perpendicular is used.
        mitre = mitreLength > 1e-4f ? mitre / mitreLength : Perpendicular(in);
        // Dividing by the cosine lengthens the offset so the band keeps its width through a bend:
        // at a right angle with width 10, 5 / 0.707 is about 7.07. The floor of 1/3 holds the
        // offset to three half-widths, here 15.
        const float cosine = std::max(glm::dot(mitre, Perpendicular(in)), 1.0f / MITRE_LIMIT);
        const Vector2 offset = mitre * (widths[i] * 0.5f / cosine);
        left[i] = points[i] + offset;
        right[i] = points[i] - offset;
    }
    std::vector<PaintVertex> vertices;
    const size_t segments = closed ? count : count - 1;
    vertices.reserve(segments * 6);
    for (size_t s = 0; s < segments; ++s) {
        // The modulo matters only for a closed line, whose last segment runs back to point 0.
        const size_t a = s, b = (s + 1) % count;
        vertices.push_back({left[a], colors[a]});
        vertices.push_back({right[a], colors[a]});
        vertices.push_back({right[b], colors[b]});
        vertices.push_back({left[a], colors[a]});
        vertices.push_back({right[b], colors[b]});
        vertices.push_back({left[b], colors[b]});
    }
    FillTriangles(vertices, nullptr);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float width, const Color& color) {
    DrawPolyline({from, to}, {width, width}, {color, color});
}

// Only the direct route keeps scaled copies, so with SDL drawing this does nothing.
void Painter::EndFrame() {
    if (copies_) copies_->EndFrame();
}

// Each entry is already narrowed by the ones below it, so the top alone is the clip in force and a
// nested clip can never show more than its parent: x 0..100 followed by 50..150 leaves 50..100.
void Painter::PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

// Drops the newest clip and puts the one before it back in force. Popping an empty stack is
// harmless: it just leaves clipping off.
void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

// Brings SDL's clip rectangle in line with the stack, so it must run after every change to clips_.
// Direct pixel writes do not pass through SDL's clip and use VisibleArea instead; the two must
// round alike or the routes would clip differently. On a screen 100 high, y 10.4..20.6 gives rows
// 79..90.
void Painter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& clip = clips_.back();
    const int x0 = int(std::floor(clip.XMin())), x1 = int(std::ceil(clip.XMax()));
    const int top = int(std::floor(float(screenSize_.y) - clip.YMax()));
    const int bottom = int(std::ceil(float(screenSize_.y) - clip.YMin()));
    // A zero-sized rectangle would switch clipping off; one pixel off-screen clips everything.
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
