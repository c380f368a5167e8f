#pragma once
// An RGBA image the generator paints shapes into, with anti-aliased edges from the shapes'
// distances. Shapes are given in design units; the view maps them to pixels, so one drawing
// serves several image sizes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Shape.h"

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba Mixed(const Rgba& other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
};

// 0xRRGGBB.
Rgba Hex(uint32_t rgb, float alpha = 1.0f);

class Raster {
public:
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // pixel = design * scale + offset (y down, like the image).
    void SetView(float scale, Vec2 offset = {0, 0});

    void Fill(const Shape& shape, const Rgba& color);
    // The shape over a border `outlineWidth` wide (design units) all round it.
    void FillOutlined(const Shape& shape, const Rgba& fill, const Rgba& outline, float outlineWidth);
    // Colour from `top` at the shape box's top to `bottom` at its bottom.
    void FillGradient(const Shape& shape, const Rgba& top, const Rgba& bottom);
    // Any colour per pixel (pixel centres), composited over.
    void Paint(const std::function<Rgba(Vec2 pixel)>& color);
    // Keeps only what lies inside the shape: every pixel's opacity times its coverage.
    void Mask(const Shape& shape);

    bool SavePng(const std::string& path) const;

private:
    void Blend(int x, int y, const Rgba& color, float coverage);
    template <class ColorAt>
    void FillWith(const Shape& shape, ColorAt colorAt);

    int width_, height_;
    float scale_ = 1.0f;
    Vec2 offset_{0, 0};
    std::vector<Rgba> pixels_;
};

}  // namespace assetgen
