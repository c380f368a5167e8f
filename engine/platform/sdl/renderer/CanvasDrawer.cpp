/*
 * Turns one canvas batch into painter calls, item by item in the batch's order, with particle
 * bursts slotted in right after the graphic they sit on. Positions go from element space through
 * the world matrix to screen pixels; a null view means world x and y already are pixels, otherwise
 * the view projects them. Images try the cheap route of aligned copies first and fall back to
 * triangles, while text is reduced to a rectangle and a style for the text renderer. Clips are a
 * stack on the shared painter, so the code pushes one only after its early exits and pops it
 * before returning.
 */
#include "engine/platform/sdl/renderer/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/sdl/renderer/SpriteLibrary.h"
#include "engine/platform/sdl/renderer/TextRenderer.h"
#include "engine/platform/sdl/renderer/ViewProjector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIOutline.h"
#include "engine/ui/UIParticleEffect.h"
#include "engine/ui/UIShine.h"

namespace engine {

namespace {

// One tolerance serves both screen pixels and texture coordinates, as AsAlignedImage compares both
// through Near.
constexpr float ALIGNED_EPSILON = 0.01f;
// Successive particles turned by this angle spread evenly round the circle for any count, without
// lining up in spokes.
constexpr float GOLDEN_ANGLE_DEGREES = 137.508f;
// Bands of decreasing strength that make a soft shine edge.
constexpr int SHINE_LAYERS = 3;
// Copies of a text round it that make its outline.
constexpr int OUTLINE_COPIES = 8;

bool Near(float a, float b) {
    return std::fabs(a - b) < ALIGNED_EPSILON;
}

// The part of a convex polygon inside another convex polygon (`window`, either winding), with
// texture coordinates carried along the cut edges.
std::vector<PaintVertex> ClipConvex(std::vector<PaintVertex> polygon, const Vector2 (&window)[4]) {
    // Twice the signed area of the window; only its sign matters. The corners (0,0), (0,2), (2,2),
    // (2,0) sum to -8, so winding becomes -1 and the inside still tests as positive below.
    float area = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = window[i], b = window[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    const float winding = area < 0.0f ? -1.0f : 1.0f;
    for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
        const Vector2 a = window[edge], along = window[(edge + 1) % 4] - a;
        // Cross product of the edge with the vector to the vertex, turned so that positive is
        // inside. Zero, on the edge itself, counts as inside.
        auto side = [&](const PaintVertex& v) {
            const Vector2 d = v.position - a;
            return winding * (along.x * d.y - along.y * d.x);
        };
        std::vector<PaintVertex> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const PaintVertex& p = polygon[i];
            const PaintVertex& q = polygon[(i + 1) % polygon.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0.0f) kept.push_back(p);
            if ((sp >= 0.0f) != (sq >= 0.0f)) {
                // The two sides differ in sign here, so the divisor can't be zero. With sp = 3 and
                // sq = -1 the cut lies at t = 0.75 from p to q. The colour is p's and isn't
                // blended; DrawShine overwrites it afterwards.
                const float t = sp / (sp - sq);
                kept.push_back(
                    {p.position + (q.position - p.position) * t, p.color, p.uv + (q.uv - p.uv) * t});
            }
        }
        // The next edge cuts what this one left, so the result is the part inside all four edges.
        // An empty result ends the loop early.
        polygon = std::move(kept);
    }
    return polygon;
}

// A mesh that is one screen-aligned rectangle, with texture coordinates that follow its axes,
// can be drawn as a plain image copy: much cheaper on the software renderer.
bool AsAlignedImage(const std::vector<PaintVertex>& quad, Rect& destination, Rect& source, bool& flipX,
                    bool& flipY) {
    if (quad.size() != 4) return false;
    // In an upright rectangle the corner with the smallest x + y has both minima and the one with
    // the largest has both maxima, whatever order the corners come in.
    size_t low = 0, high = 0;
    for (size_t i = 1; i < 4; ++i) {
        if (quad[i].position.x + quad[i].position.y < quad[low].position.x + quad[low].position.y) low = i;
        if (quad[i].position.x + quad[i].position.y > quad[high].position.x + quad[high].position.y) high = i;
    }
    const PaintVertex& a = quad[low];
    const PaintVertex& b = quad[high];
    // Each corner must take its x and y from a or b, and its texture coordinates from the same
    // ones. This rejects rotated or skewed quads, and also upright ones whose texture is turned by
    // 90 degrees, which a copy with flips can't show.
    for (const PaintVertex& v : quad) {
        const bool xAtA = Near(v.position.x, a.position.x), xAtB = Near(v.position.x, b.position.x);
        const bool yAtA = Near(v.position.y, a.position.y), yAtB = Near(v.position.y, b.position.y);
        if (!(xAtA || xAtB) || !(yAtA || yAtB)) return false;
        if (!Near(v.uv.x, xAtA ? a.uv.x : b.uv.x) || !Near(v.uv.y, yAtA ? a.uv.y : b.uv.y)) return false;
    }
    if (b.position.x - a.position.x < 0.5f || b.position.y - a.position.y < 0.5f) return false;
    destination = Rect::MinMaxRect(a.position.x, a.position.y, b.position.x, b.position.y);
    // The source rectangle is stored with its minimum first, so mirroring has to be kept apart. If
    // u runs from 0.75 at the low corner to 0.25 at the high one, the source spans 0.25 to 0.75
    // and flipX is set.
    flipX = a.uv.x > b.uv.x;
    flipY = a.uv.y > b.uv.y;
    // A source with no extent (the band between borders that meet) stretches one line of pixels.
    source = Rect::MinMaxRect(std::min(a.uv.x, b.uv.x), std::min(a.uv.y, b.uv.y), std::max(a.uv.x, b.uv.x),
                              std::max(a.uv.y, b.uv.y));
    return true;
}

// One cell of a mesh as an image copy.
struct AlignedPiece {
    // The destination is in screen pixels, the source in texture coordinates.
    Rect destination, source;
    bool flipX = false, flipY = false;
};

// The four corners of two triangles (six indices) that share an edge, the two not shared last;
// false for any other pair.
bool QuadCorners(const uint32_t* six, const std::vector<PaintVertex>& vertices,
                 std::vector<PaintVertex>& corners) {
    // All six indices are checked before any is used to read a vertex.
    for (int i = 0; i < 6; ++i) {
        if (six[i] >= vertices.size()) return false;
    }
    // Succeeds when exactly one corner of a is missing from b. Corners are compared by index, so
    // two vertices at the same place under different indices don't count as shared.
    auto onlyIn = [](const uint32_t* a, const uint32_t* b, uint32_t& found) {
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            if (a[i] != b[0] && a[i] != b[1] && a[i] != b[2]) {
                found = a[i];
                ++count;
            }
        }
        return count == 1;
    };
    uint32_t first = 0, second = 0;
    if (!onlyIn(six, six + 3, first) || !onlyIn(six + 3, six, second)) return false;
    corners.clear();
    // For the indices 0 1 2 and 2 3 0 the unshared corners are 1 and 3, and the result is 0, 2, 1,
    // 3. AsAlignedPieces relies on the last two being the unshared ones.
    for (int i = 0; i < 3; ++i) {
        if (six[i] != first) corners.push_back(vertices[six[i]]);
    }
    corners.push_back(vertices[first]);
    corners.push_back(vertices[second]);
    return true;
}

// A mesh of screen-aligned rectangles (simple, sliced, tiled and straight-filled images) as image
// copies, which the software renderer draws far faster than triangles; false when any part of
// it is something else.
bool AsAlignedPieces(const UIMesh& mesh, const std::vector<PaintVertex>& vertices,
                     std::vector<AlignedPiece>& pieces) {
    // Each rectangle takes six indices in a row, so any other total can't be made of rectangles
    // only.
    if (mesh.indices.size() % 6 != 0) return false;
    pieces.clear();
    std::vector<PaintVertex> corners;
    for (size_t i = 0; i < mesh.indices.size(); i += 6) {
        if (!QuadCorners(&mesh.indices[i], vertices, corners)) return false;
        Vector2 low = corners[0].position, high = corners[0].position;
        for (const PaintVertex& corner : corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        if (high.x - low.x < 0.5f || high.y - low.y < 0.5f) continue;  // a sliver with nothing to show
        // The two triangles must split the rectangle along its diagonal, not overlap on one side.
        const Vector2 apart = corners[2].position - corners[3].position;
        // On a proper split the unshared corners are diagonal opposites and differ in both x and
        // y. If the triangles share a side instead, these corners lie level or in line, and a full
        // copy would cover area the triangles don't.
        if (std::fabs(apart.x) < 0.5f || std::fabs(apart.y) < 0.5f) return false;
        AlignedPiece piece;
        // One unsuitable cell rejects the whole mesh, so the caller never mixes copies and
        // triangles within an image.
        if (!AsAlignedImage(corners, piece.destination, piece.source, piece.flipX, piece.flipY)) return false;
        pieces.push_back(piece);
    }
    return true;
}

}  // namespace

CanvasDrawer::CanvasDrawer(Painter& painter, SpriteLibrary& sprites, TextRenderer& text)
    : painter_(painter), sprites_(sprites), text_(text) {}

void CanvasDrawer::DrawBatch(const UICanvasBatch& batch) {
    std::unique_ptr<ViewProjector> view;
    if (batch.renderMode == RenderMode::WorldSpace) {
        // A world-space canvas can't be placed without its camera, so the batch is dropped before
        // any clip is pushed.
        if (!batch.camera) return;
        view = std::make_unique<ViewProjector>(*batch.camera);
        // Keeps the canvas inside its camera's viewport. The matching PopClip at the end needs
        // every path from here on to reach it.
        painter_.PushClip(view->pixelRect());
    }
    // A burst on a graphic's object goes right over that graphic, under what is drawn after it
    // (its children's labels among them); a burst without a graphic draws over the canvas.
    std::vector<const UIParticleEffect*> bursts;
    if (batch.canvas) {
        for (const UIParticleEffect* effect :
             batch.canvas->gameObject().GetComponentsInChildren<UIParticleEffect>()) {
            if (effect->isActiveAndEnabled()) bursts.push_back(effect);
        }
    }
    for (const UIDrawItem& item : batch.items) {
        // A burst still follows when DrawItem shows nothing, for example for a graphic with zero
        // alpha.
        DrawItem(item, view.get());
        if (bursts.empty() || !item.graphic) continue;
        const auto on = std::find_if(bursts.begin(), bursts.end(), [&](const UIParticleEffect* effect) {
            return &effect->gameObject() == &item.graphic->gameObject();
        });
        if (on == bursts.end()) continue;
        DrawParticles(**on, view.get());
        // Removing the burst keeps the loop after the items from drawing it a second time. Each
        // item takes at most one burst.
        bursts.erase(on);
    }
    for (const UIParticleEffect* effect : bursts) DrawParticles(*effect, view.get());
    if (view) painter_.PopClip();
}

void CanvasDrawer::DrawItem(const UIDrawItem& item, const ViewProjector* view) {
    if (!item.graphic || item.color.a <= 0.0f) return;
    Color color = item.color;
    // A dissolve fades the graphic out through its edge colour.
    if (const auto* dissolve = item.graphic->GetComponent<UIDissolve>();
        dissolve && dissolve->isActiveAndEnabled()) {
        // At progress 0.25 the colour moves 0.3 of the way to the edge colour and alpha falls to
        // 0.75 of its value. The colour shift stops at 0.6 from halfway on, while the fade
        // continues. Alpha is rebuilt from the saved value, so the edge colour's own alpha has no
        // effect.
        const float progress = dissolve->progress();
        if (progress >= 1.0f) return;
        const float a = color.a;
        color = Color::Lerp(color, dissolve->edgeColor, std::min(1.0f, progress * 2.0f) * 0.6f);
        color.a = a * (1.0f - progress);
    }
    // Pushed after the early returns, so push and pop stay paired. The clip covers the shine as
    // well as the graphic.
    if (item.clipped) painter_.PushClip(item.clipRect);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
        DrawImage(*image, item, color, view);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        DrawText(*text, item, color, view);
    }
    if (const auto* shine = item.graphic->GetComponent<UIShine>(); shine && shine->isActiveAndEnabled()) {
        DrawShine(*shine, item, view);
    }
    if (item.clipped) painter_.PopClip();
}

bool CanvasDrawer::ToScreen(const Matrix4x4& localToWorld, Vector2 local, const ViewProjector* view,
                            Vector2& screen) const {
    // On a false result the screen position must not be used; callers then skip the whole element,
    // or just the one particle.
    const Vector3 world = Vector3(localToWorld * Vector4(local, 0.0f, 1.0f));
    if (!view) {
        screen = Vector2(world);
        return true;
    }
    float depth = 0.0f;
    return view->Project(world, screen, depth);
}

bool CanvasDrawer::ScreenCorners(const UIDrawItem& item, const ViewProjector* view, Vector2 (&corners)[4]) {
    for (int i = 0; i < 4; ++i) {
        if (!view) {
            corners[i] = Vector2(item.corners[size_t(i)]);
            continue;
        }
        float depth = 0.0f;
        // One corner that can't be projected gives up the whole element; it isn't cut at the
        // camera.
        if (!view->Project(item.corners[size_t(i)], corners[i], depth)) return false;
    }
    return true;
}

void CanvasDrawer::DrawImage(const Image& image, const UIDrawItem& item, const Color& color,
                             const ViewProjector* view) {
    (void)item;
    const UIMesh mesh = image.BuildMesh();
    if (mesh.empty()) return;
    const Matrix4x4 model = image.transform().localToWorldMatrix();
    // The buffer is kept between calls to reuse its memory. Entry i must stay the projection of
    // mesh vertex i, because the mesh's indices are applied to it below.
    scratch_.clear();
    scratch_.reserve(mesh.vertices.size());
    for (const UIMesh::Vertex& vertex : mesh.vertices) {
        Vector2 screen;
        if (!ToScreen(model, vertex.position, view, screen)) return;
        scratch_.push_back({screen, color, vertex.uv});
    }
    const SpriteImage& sprite =
        image.sprite().empty() ? sprites_.White() : sprites_.Get(image.sprite().name());

    std::vector<AlignedPiece> pieces;
    // True with no pieces is possible when every cell is a sliver; the image then draws nothing
    // and doesn't fall back to triangles.
    if (AsAlignedPieces(mesh, scratch_, pieces)) {
        for (AlignedPiece& piece : pieces) {
            // One texel where the source has no extent, the one the triangles would have sampled.
            if (piece.source.width <= 0.0f) piece.source.width = 1.0f / float(sprite.width);
            if (piece.source.height <= 0.0f) piece.source.height = 1.0f / float(sprite.height);
            painter_.DrawImage(sprite, piece.source, piece.destination, color, piece.flipX, piece.flipY);
        }
        return;
    }
    std::vector<PaintVertex> triangles;
    triangles.reserve(mesh.indices.size());
    // Written as i + 2 < size because the size is unsigned and subtracting from a small one would
    // wrap. A triangle with an index out of range is left out and the rest still draw.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= scratch_.size() || b >= scratch_.size() || c >= scratch_.size()) continue;
        triangles.insert(triangles.end(), {scratch_[a], scratch_[b], scratch_[c]});
    }
    painter_.FillTriangles(triangles, &sprite);
}

bool CanvasDrawer::TextOnScreen(const Text& text, const UIDrawItem& item, const ViewProjector* view,
                                Rect& screen, TextStyle& style) {
    if (text.text.empty()) return false;
    Vector2 corners[4];
    if (!ScreenCorners(item, view, corners)) return false;
    // The text renderer takes an upright rectangle, so the four corners are reduced to their
    // bounds.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    screen = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    // Canvas units to screen pixels, from how tall the element shows; how wide it shows beside
    // that stretches the text, so a rectangle scaled on one axis keeps its lines.
    const RectTransform* rect = text.rectTransform();
    const Rect local = rect ? rect->rect() : Rect{};
    // A 200 x 50 element shown at 300 x 100 has scale 2 and widthScale 300 / (200 * 2) = 0.75, so
    // a font size of 20 becomes 40. Without a usable height the transform's vertical scale stands
    // in.
    const float scale =
        local.height > 0.0f ? screen.height / local.height : std::fabs(text.transform().lossyScale().y);
    // The checks avoid dividing by zero for an element with no width or a zero scale.
    style.widthScale = local.width > 0.0f && scale > 0.0f ? screen.width / (local.width * scale) : 1.0f;
    style.fontSize = text.fontSize * scale;
    style.color = item.color;
    style.alignment = text.alignment;
    style.wordWrap = text.wrapping;
    style.bold = text.font.find("Bold") != std::string::npos || text.font.find("bold") != std::string::npos;
    return true;
}

void CanvasDrawer::DrawText(const Text& text, const UIDrawItem& item, const Color& color,
                            const ViewProjector* view) {
    Rect screen;
    TextStyle style;
    if (!TextOnScreen(text, item, view, screen, style)) return;
    // TextOnScreen filled in the item's plain colour; this one includes the dissolve's fade.
    style.color = color;
    // The rim copies go first so that the text itself lands on top. Their alpha is multiplied by
    // the text's, so the outline fades along with it.
    if (const auto* outline = text.GetComponent<UIOutline>(); outline && outline->isActiveAndEnabled()) {
        TextStyle rim = style;
        rim.color = outline->effectColor;
        rim.color.a *= color.a;
        // Recovers the canvas-to-pixel scale from the font sizes, as the outline distance is in
        // canvas units: a distance of 2 at scale 1.5 moves the copies by 3 pixels.
        const float scale = text.fontSize > 0.0f ? style.fontSize / text.fontSize : 1.0f;
        const float reach = outline->distance * scale;
        for (int i = 0; i < OUTLINE_COPIES; ++i) {
            const float angle = float(i) * 2.0f * 3.14159265f / float(OUTLINE_COPIES);
            const Rect moved{screen.x + reach * std::cos(angle), screen.y + reach * std::sin(angle),
                             screen.width, screen.height};
            text_.Draw(painter_, sprites_, text.Runs(), moved, rim);
        }
    }
    text_.Draw(painter_, sprites_, text.Runs(), screen, style);
}

void CanvasDrawer::DrawShine(const UIShine& shine, const UIDrawItem& item, const ViewProjector* view) {
    const float progress = shine.progress();
    if (progress <= 0.0f || progress >= 1.0f) return;
    Vector2 corners[4];
    if (!ScreenCorners(item, view, corners)) return;
    // An image's light stays inside its shape (rounded corners and all): the band lights the
    // image's own triangles, through its texture's opacity.
    std::vector<PaintVertex> shape;
    // Stays null for text and for images without a sprite; the band is then drawn as plain quads,
    // held in only by the clip below.
    const SpriteImage* mask = nullptr;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic); image && !image->sprite().empty()) {
        const UIMesh mesh = image->BuildMesh();
        const Matrix4x4 model = image->transform().localToWorldMatrix();
        // Indices are expanded into separate corners because the clipping below takes one triangle
        // at a time.
        for (uint32_t index : mesh.indices) {
            if (index >= mesh.vertices.size()) continue;
            Vector2 screen;
            if (!ToScreen(model, mesh.vertices[index].position, view, screen)) return;
            shape.push_back({screen, Color::WHITE, mesh.vertices[index].uv});
        }
        mask = &sprites_.Get(image->sprite().name());
    }
    // corners: bottom-left, top-left, top-right, bottom-right. The band runs up the element,
    // leaning by its rotation, and sweeps from before the left edge to past the right one.
    const Vector2 across = corners[3] - corners[0], up = corners[1] - corners[0];
    // The clamp keeps the tangent finite, as it grows without bound towards 90 degrees.
    const float lean = std::tan(std::clamp(shine.rotation, -80.0f, 80.0f) * 3.14159265f / 180.0f);
    const float reach = 1.0f + std::fabs(lean);
    // Measured in element widths. With width 0.2 and no rotation the centre runs from -0.2 to 1.2
    // and passes 0.5 at half progress.
    const float centre = -shine.width - std::fabs(lean) + (reach + 2.0f * shine.width) * progress;
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    painter_.PushClip(Rect::MinMaxRect(low.x, low.y, high.x, high.y));
    for (int layer = 0; layer < SHINE_LAYERS; ++layer) {
        // With softness 1 the layers are 1, 2/3 and 1/3 of the band's width, so the light builds
        // up towards the middle. With softness 0 all three are full width and the edge is hard.
        const float share =
            1.0f - float(layer) / float(SHINE_LAYERS) * std::clamp(shine.softness, 0.0f, 1.0f);
        const float half = shine.width * 0.5f * share;
        // Divided by the layer count because the layers add up: brightness 1 at full alpha gives
        // 1/6 per layer and 0.5 where all three overlap.
        const float strength =
            std::clamp(shine.brightness, 0.0f, 4.0f) * 0.5f / float(SHINE_LAYERS) * item.color.a;
        const Color light{strength, strength, strength, 1.0f};
        const Vector2 quad[4] = {corners[0] + across * (centre - half), corners[0] + across * (centre + half),
                                 corners[0] + across * (centre + half + lean) + up,
                                 corners[0] + across * (centre - half + lean) + up};
        if (!mask) {
            painter_.DrawQuad(&sprites_.White(), quad, light, {0, 0}, {1, 1}, 1, PaintBlend::Additive);
            continue;
        }
        std::vector<PaintVertex> lit;
        for (size_t i = 0; i + 2 < shape.size(); i += 3) {
            const std::vector<PaintVertex> piece = ClipConvex({shape[i], shape[i + 1], shape[i + 2]}, quad);
            // A clipped triangle is still convex, so it can be split as a fan from its first
            // corner: five corners give three triangles, fewer than three give none.
            for (size_t k = 1; k + 1 < piece.size(); ++k)
                lit.insert(lit.end(), {piece[0], piece[k], piece[k + 1]});
        }
        for (PaintVertex& vertex : lit) vertex.color = light;
        painter_.FillTriangles(lit, mask, PaintBlend::Additive);
    }
    painter_.PopClip();
}

void CanvasDrawer::DrawParticles(const UIParticleEffect& effect, const ViewProjector* view) {
    const float progress = effect.progress();
    // The effect keeps no particles between frames: each position follows from progress and the
    // particle's index alone.
    if (progress <= 0.0f || progress >= 1.0f || effect.particleCount <= 0) return;
    const auto* rect = dynamic_cast<const RectTransform*>(&effect.transform());
    const Vector2 centre = rect ? rect->rect().Center() : Vector2(0.0f);
    const Matrix4x4 model = effect.transform().localToWorldMatrix();
    Vector2 origin, unitRight;
    if (!ToScreen(model, centre, view, origin) || !ToScreen(model, centre + Vector2(1, 0), view, unitRight))
        return;
    // Screen length of one local unit at the burst's centre, used to size all its particles. The
    // lower bound keeps it above zero when the transform is collapsed.
    const float pixelsPerUnit = std::max(1e-3f, glm::length(unitRight - origin));
    const SpriteImage& image = effect.sprite.empty() ? sprites_.White() : sprites_.Get(effect.sprite.name());
    // Half progress has already covered 0.75 of the distance.
    const float travel = 1.0f - (1.0f - progress) * (1.0f - progress);  // eases out
    Color color = effect.color;
    color.a *= 1.0f - progress;
    // Bounds the work per burst, however large the requested count.
    const int count = std::min(effect.particleCount, 500);
    for (int i = 0; i < count; ++i) {
        // Directions spread by the golden angle; distances vary a little per particle.
        const float angle = GOLDEN_ANGLE_DEGREES * float(i) * 3.14159265f / 180.0f;
        // Ranges from 0.55 to 1.0 of the spread. Particle 0 gets 0.55 and particle 1 gets 0.55 +
        // 0.45 * 0.41, about 0.73. The value depends only on the index, so a particle keeps its
        // distance factor from frame to frame.
        const float reach = 0.55f + 0.45f * float((i * 7919) % 101) / 100.0f;
        const Vector2 offset = Vector2(std::cos(angle), std::sin(angle)) * (effect.spread * reach * travel);
        Vector2 at;
        if (!ToScreen(model, centre + offset, view, at)) continue;
        // Particles shrink towards half their size. A size of 20 at 2 pixels per unit and half
        // progress gives 15, so a square of 30 pixels.
        const float half = 0.5f * effect.particleSize * pixelsPerUnit * (1.0f - 0.5f * progress);
        painter_.DrawImage(image, {}, {at.x - half, at.y - half, 2 * half, 2 * half}, color);
    }
}

}  // namespace engine
