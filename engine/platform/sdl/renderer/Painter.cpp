#include "engine/platform/sdl/renderer/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 ToByte(float value) {
    return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_BlendMode ToSdl(PaintBlend blend) {
    return blend == PaintBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Vector2 Perpendicular(Vector2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Vector2Int screenSize)
    : renderer_(renderer), screenSize_(screenSize) {}

void Painter::Clear(const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    if (clips_.empty()) {
        SDL_RenderClear(renderer_);
    } else {
        FillRect(clips_.back(), Color{color.r, color.g, color.b, 1.0f});
    }
}

void Painter::FillRect(const Rect& rect, const Color& color) {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, float(screenSize_.y) - rect.YMax(), rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
    trianglesDrawn_ += 2;
}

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

void Painter::FillTriangles(const std::vector<PaintVertex>& vertices, SDL_Texture* texture,
                            PaintBlend blend) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> converted(vertices.size());
    const float height = float(screenSize_.y);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& v = vertices[i];
        converted[i] =
            SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}};
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    SDL_RenderGeometry(renderer_, texture, converted.data(), int(converted.size()), nullptr, 0);
    trianglesDrawn_ += static_cast<long long>(converted.size() / 3);
}

void Painter::DrawImage(SDL_Texture* texture, const Rect& source, const Rect& destination, const Color& tint,
                        bool flipX, bool flipY, PaintBlend blend) {
    if (!texture || tint.a <= 0.0f || destination.width == 0.0f || destination.height == 0.0f) return;
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_Rect sourcePixels{0, 0, textureWidth, textureHeight};
    if (source.width > 0.0f && source.height > 0.0f) {
        const int x0 = int(std::lround(source.XMin() * float(textureWidth)));
        const int x1 = int(std::lround(source.XMax() * float(textureWidth)));
        const int y0 = int(std::lround((1.0f - source.YMax()) * float(textureHeight)));
        const int y1 = int(std::lround((1.0f - source.YMin()) * float(textureHeight)));
        sourcePixels = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    }
    // Negative sizes mirror, like a negative scale.
    Rect target = destination;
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
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    const SDL_FRect d{target.x, float(screenSize_.y) - target.YMax(), target.width, target.height};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &sourcePixels, &d, 0.0, nullptr, SDL_RendererFlip(flip));
    trianglesDrawn_ += 2;
}

void Painter::DrawQuad(SDL_Texture* texture, const Vector2 (&corners)[4], const Color& tint, Vector2 uvMin,
                       Vector2 uvMax, int subdivisions, PaintBlend blend) {
    if (tint.a <= 0.0f) return;
    const int cells = std::clamp(subdivisions, 1, 16);
    const float height = float(screenSize_.y);
    const SDL_Color color = ToSdl(tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(size_t((cells + 1) * (cells + 1)));
    for (int row = 0; row <= cells; ++row) {
        const float v = float(row) / float(cells);
        const Vector2 left = glm::mix(corners[0], corners[3], v);
        const Vector2 right = glm::mix(corners[1], corners[2], v);
        for (int column = 0; column <= cells; ++column) {
            const float u = float(column) / float(cells);
            const Vector2 p = glm::mix(left, right, u);
            const Vector2 uv = glm::mix(uvMin, uvMax, Vector2(u, v));
            vertices.push_back(SDL_Vertex{{p.x, height - p.y}, color, {uv.x, 1.0f - uv.y}});
        }
    }
    std::vector<int> indices;
    indices.reserve(size_t(cells * cells * 6));
    const int stride = cells + 1;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const int a = row * stride + column, b = a + 1, c = a + stride + 1, d = a + stride;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    trianglesDrawn_ += static_cast<long long>(indices.size() / 3);
}

void Painter::DrawPolyline(const std::vector<Vector2>& points, const std::vector<float>& widths,
                           const std::vector<Color>& colors, bool closed) {
    const size_t count = points.size();
    if (count < 2 || widths.size() < count || colors.size() < count) return;
    // Each point gets an offset along the mitre of its two segments, limited so sharp turns do
    // not spike.
    constexpr float MITRE_LIMIT = 3.0f;
    std::vector<Vector2> left(count), right(count);
    auto direction = [&](size_t from, size_t to) {
        const Vector2 d = points[to] - points[from];
        const float length = glm::length(d);
        return length > 1e-4f ? d / length : Vector2(1.0f, 0.0f);
    };
    for (size_t i = 0; i < count; ++i) {
        const bool hasPrevious = i > 0 || closed, hasNext = i + 1 < count || closed;
        const Vector2 in = hasPrevious ? direction(i > 0 ? i - 1 : count - 1, i) : direction(i, i + 1);
        const Vector2 out = hasNext ? direction(i, (i + 1) % count) : in;
        Vector2 mitre = Perpendicular(in + out);
        const float mitreLength = glm::length(mitre);
        mitre = mitreLength > 1e-4f ? mitre / mitreLength : Perpendicular(in);
        const float cosine = std::max(glm::dot(mitre, Perpendicular(in)), 1.0f / MITRE_LIMIT);
        const Vector2 offset = mitre * (widths[i] * 0.5f / cosine);
        left[i] = points[i] + offset;
        right[i] = points[i] - offset;
    }
    std::vector<PaintVertex> vertices;
    const size_t segments = closed ? count : count - 1;
    vertices.reserve(segments * 6);
    for (size_t s = 0; s < segments; ++s) {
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

void Painter::PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

void Painter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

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
