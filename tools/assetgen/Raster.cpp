/*
 * Rasterises distance-based shapes into a float RGBA buffer and writes it as a PNG. The fill
 * methods pass through FillWith, which turns distance into edge coverage, and then Blend, which
 * composites over what is already there, so call order decides what ends up on top. SetView
 * affects later fills and masks, but not Paint, which works in raw pixels.
 */
#include "tools/assetgen/Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

Rgba Hex(uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            alpha};
}

// Transparency is spelled out because a default Rgba is opaque.
Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), Rgba{0, 0, 0, 0}) {}

void Raster::SetView(float scale, Vec2 offset) {
    scale_ = scale;
    offset_ = offset;
}

// Source-over with colours not premultiplied by alpha, hence the division by `outA`. Over an empty
// pixel the source colour survives unchanged, so soft edges gain no dark fringe. Coordinates are
// not checked; callers must clip them.
void Raster::Blend(int x, int y, const Rgba& color, float coverage) {
    const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    Rgba& d = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    const float outA = sa + d.a * (1.0f - sa);
    if (outA <= 0.0f) return;
    const float keep = d.a * (1.0f - sa);
    d.r = (color.r * sa + d.r * keep) / outA;
    d.g = (color.g * sa + d.g * keep) / outA;
    d.b = (color.b * sa + d.b * keep) / outA;
    d.a = outA;
}

// The box is widened by 2 pixels for the soft edge and clipped to the image; a shape wholly
// outside leaves an empty loop. The scale must be positive.
template <class ColorAt>
void Raster::FillWith(const Shape& shape, ColorAt colorAt) {
    const int x0 = std::max(0, int(std::floor(shape.box.min.x * scale_ + offset_.x)) - 2);
    const int y0 = std::max(0, int(std::floor(shape.box.min.y * scale_ + offset_.y)) - 2);
    const int x1 = std::min(width_ - 1, int(std::ceil(shape.box.max.x * scale_ + offset_.x)) + 2);
    const int y1 = std::min(height_ - 1, int(std::ceil(shape.box.max.y * scale_ + offset_.y)) + 2);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 design{(float(x) + 0.5f - offset_.x) / scale_, (float(y) + 0.5f - offset_.y) / scale_};
            // Scaling the distance to pixels keeps the edge one pixel wide at any view scale: a
            // centre on the edge gets 0.5, one 0.25 pixels inside gets 0.75.
            const float pixels = shape.distance(design) * scale_;
            const float coverage = std::clamp(0.5f - pixels, 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, colorAt(design), coverage);
        }
    }
}

void Raster::Fill(const Shape& shape, const Rgba& color) {
    FillWith(shape, [&](Vec2) { return color; });
}

void Raster::FillOutlined(const Shape& shape, const Rgba& fill, const Rgba& outline, float outlineWidth) {
    Fill(shape.Offset(outlineWidth), outline);
    Fill(shape, fill);
}

void Raster::FillGradient(const Shape& shape, const Rgba& top, const Rgba& bottom) {
    // The minimum span avoids dividing by zero for a flat box.
    const float y0 = shape.box.min.y, span = std::max(shape.box.max.y - shape.box.min.y, 1e-6f);
    FillWith(shape, [&](Vec2 p) { return top.Mixed(bottom, std::clamp((p.y - y0) / span, 0.0f, 1.0f)); });
}

void Raster::Paint(const std::function<Rgba(Vec2 pixel)>& color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) Blend(x, y, color({float(x) + 0.5f, float(y) + 0.5f}), 1.0f);
    }
}

// Visits the whole image, not just the shape's box, since pixels outside must drop to zero
// opacity. Successive masks multiply.
void Raster::Mask(const Shape& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec2 design{(float(x) + 0.5f - offset_.x) / scale_, (float(y) + 0.5f - offset_.y) / scale_};
            const float coverage = std::clamp(0.5f - shape.distance(design) * scale_, 0.0f, 1.0f);
            pixels_[size_t(y) * size_t(width_) + size_t(x)].a *= coverage;
        }
    }
}

bool Raster::SavePng(const std::string& path) const {
    std::vector<uint8_t> bytes(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        // Fully transparent pixels keep no colour, which compresses better.
        const bool clear = p.a < 0.5f / 255.0f;
        bytes[i * 4 + 0] = clear ? 0 : uint8_t(std::lround(std::clamp(p.r, 0.0f, 1.0f) * 255.0f));
        bytes[i * 4 + 1] = clear ? 0 : uint8_t(std::lround(std::clamp(p.g, 0.0f, 1.0f) * 255.0f));
        bytes[i * 4 + 2] = clear ? 0 : uint8_t(std::lround(std::clamp(p.b, 0.0f, 1.0f) * 255.0f));
        bytes[i * 4 + 3] = uint8_t(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f));
    }
    // The surface borrows `bytes` rather than copying it, so the vector must outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32, width_ * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace assetgen
