/*
 * Draws a camera's view without a depth buffer, relying on drawing order from far to near.
 * DrawCamera builds a ViewProjector, sorts the renderers, clears what a backdrop will not cover,
 * then interleaves the depth items with the renderers. Each renderer is turned into screen-space
 * triangles, images or polylines for the Painter, with images coming from the SpriteLibrary;
 * meshes and particles are also sorted within themselves. DrawGizmos is a separate pass that
 * projects wire shapes in the order given.
 */
#include "engine/platform/sdl/renderer/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/platform/sdl/renderer/MaterialLook.h"
#include "engine/platform/sdl/renderer/Painter.h"
#include "engine/platform/sdl/renderer/SpriteLibrary.h"
#include "engine/platform/sdl/renderer/SpriteShading.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Light travels down, away from the viewer and a little to the right; faces toward it are lit.
const Vector3 LIGHT_TRAVEL = glm::normalize(Vector3{0.35f, -0.85f, 0.4f});
// Ambient and diffuse add up to 1, so a face turned straight at the light shows its tint unchanged
// and one turned away keeps 55 percent of it.
constexpr float AMBIENT = 0.55f;
constexpr float DIFFUSE = 0.45f;
// Quads larger than this on screen are cut into cells so perspective bends them less.
constexpr float PIXELS_PER_CELL = 160.0f;
constexpr int MAX_CELLS = 8;
constexpr int SPHERE_GIZMO_SEGMENTS = 24;
constexpr float GIZMO_LINE_WIDTH = 2.0f;

// Alpha is left out so that lighting does not change transparency.
Color Shaded(const Color& color, float light) {
    return {color.r * light, color.g * light, color.b * light, color.a};
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string Lowercase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The longest screen edge sets the number of cells: 400 pixels give int(2.5) + 1 = 3, and 1280
// would give 9, which is capped at 8.
int CellsFor(const Vector2 (&corners)[4], float nearDepth, float farDepth) {
    // Only quads that recede noticeably need cells.
    if (farDepth <= nearDepth * 1.05f) return 1;
    float extent = 0.0f;
    for (int i = 0; i < 4; ++i) extent = std::max(extent, glm::length(corners[(i + 1) % 4] - corners[i]));
    return std::clamp(int(extent / PIXELS_PER_CELL) + 1, 1, MAX_CELLS);
}

// Expects corners in the order bottom-left, bottom-right, top-right, top-left and allows a
// hundredth of a pixel of error. A quarter turn fails as well, because corners 0 and 1 then differ
// in y.
bool IsAxisAligned(const Vector2 (&corners)[4]) {
    constexpr float EPSILON = 0.01f;
    return std::fabs(corners[0].y - corners[1].y) < EPSILON &&
           std::fabs(corners[3].y - corners[2].y) < EPSILON &&
           std::fabs(corners[0].x - corners[3].x) < EPSILON &&
           std::fabs(corners[1].x - corners[2].x) < EPSILON;
}

// The parts of `area` outside `hole`: up to four rectangles, edges shared with the hole's.
std::vector<Rect> Around(const Rect& area, const Rect& hole) {
    const float x0 = std::max(area.XMin(), hole.XMin()), x1 = std::min(area.XMax(), hole.XMax());
    const float y0 = std::max(area.YMin(), hole.YMin()), y1 = std::min(area.YMax(), hole.YMax());
    // Without overlap nothing is cut out and the whole area comes back.
    if (x0 >= x1 || y0 >= y1) return {area};
    std::vector<Rect> parts;
    auto add = [&](float left, float bottom, float right, float top) {
        if (left < right && bottom < top) parts.push_back(Rect::MinMaxRect(left, bottom, right, top));
    };
    // The strips below and above take the full width, the side strips just the hole's height, so
    // no two overlap. For a 10 by 10 area and a hole of x 2..8, y 3..10, the result is a bottom
    // strip 3 high and two side strips 2 wide; the empty top one is dropped by add.
    add(area.XMin(), area.YMin(), area.XMax(), y0);  // below
    add(area.XMin(), y1, area.XMax(), area.YMax());  // above
    add(area.XMin(), y0, x0, y1);                    // left
    add(x1, y0, area.XMax(), y1);                    // right
    return parts;
}

}  // namespace

WorldDrawer::WorldDrawer(Painter& painter, SpriteLibrary& sprites) : painter_(painter), sprites_(sprites) {}

std::vector<WorldDrawer::Placed> WorldDrawer::PaintersOrder(const ViewProjector& view,
                                                            const std::vector<Renderer*>& drawList) {
    // Without a depth buffer, what is behind must be drawn first. Within a queue and sorting
    // order, the back of each renderer's bounds decides: a ground plane under the units goes
    // before them even though its centre is nearer than theirs.
    struct Entry {
        Renderer* renderer;
        int queue, order;
        float back;
    };
    std::vector<Entry> entries;
    entries.reserve(drawList.size());
    for (Renderer* renderer : drawList) {
        const Bounds bounds = renderer->bounds();
        const Vector3 low = bounds.min(), high = bounds.max();
        float back = -1e30f;
        // The three bits of the counter choose low or high on x, y and z, which visits the eight
        // corners of the box. The farthest one along the view becomes the sort key.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                            (corner & 4) ? high.z : low.z};
            back = std::max(back, view.DistanceOf(p));
        }
        entries.push_back({renderer, renderer->renderQueue(), renderer->sortingOrder, back});
    }
    // The stable sort keeps the draw list's order for renderers equal in queue, order and depth,
    // so they do not swap places from frame to frame.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.back > b.back;
    });
    std::vector<Placed> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back({entry.renderer, entry.back});
    return ordered;
}

// The items are taken by value because they are sorted here. Their distance is compared with the
// renderers' back depth, so both must be measured along the view in the same way.
void WorldDrawer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& drawList,
                             std::vector<DepthItem> items) {
    const ViewProjector view(camera);
    // Confines the drawing to the camera's rectangle; the matching PopClip is at the end, so an
    // early return added between them would leave the clip in place.
    painter_.PushClip(view.pixelRect());
    const std::vector<Placed> order = PaintersOrder(view, drawList);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        // What an opaque backdrop drawn first (the battle's background) covers needs no clear.
        const Color clear{camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f};
        Rect covered;
        // If the backdrop fills the view, Around returns no parts and nothing is cleared. An empty
        // list, or a first renderer that does not qualify, leads to a full clear.
        if (!order.empty() && BackdropArea(view, *order.front().renderer, covered)) {
            for (const Rect& part : Around(view.pixelRect(), covered)) painter_.FillRect(part, clear);
        } else {
            painter_.FillRect(view.pixelRect(), clear);
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const DepthItem& a, const DepthItem& b) { return a.distance > b.distance; });
    // Items go before the first renderer whose back is nearer than they are: nearer opaque
    // renderers cover them, farther ones are covered. Those nearer than every opaque renderer
    // wait for their place among the transparent ones.
    size_t nextItem = 0;
    // With items at 30 and 12 and renderers whose backs are at 40, 20 and 10, the order is
    // renderer 40, item 30, renderer 20, item 12, renderer 10. Back depths can rise again when a
    // new queue or sorting order begins, but nextItem moves only forward, so an item is drawn
    // once.
    for (const Placed& placed : order) {
        while (nextItem < items.size() && items[nextItem].distance > placed.back) items[nextItem++].draw();
        DrawRenderer(view, *placed.renderer);
    }
    while (nextItem < items.size()) items[nextItem++].draw();
    painter_.PopClip();
}

void WorldDrawer::DrawRenderer(const ViewProjector& view, Renderer& renderer) {
    // The downcasts are unchecked: kind() must agree with the object's real class.
    switch (renderer.kind()) {
        case RendererKind::Mesh:
            DrawMesh(view, static_cast<MeshRenderer&>(renderer));
            break;
        case RendererKind::Sprite:
            DrawSprite(view, static_cast<SpriteRenderer&>(renderer));
            break;
        case RendererKind::Line:
            DrawLine(view, static_cast<LineRenderer&>(renderer));
            break;
        case RendererKind::Trail:
            DrawTrail(view, static_cast<TrailRenderer&>(renderer));
            break;
        case RendererKind::Particles:
            DrawParticles(view, static_cast<ParticleSystem&>(renderer));
            break;
    }
}

// Draws flat-shaded triangles, one colour per face. Vertices are projected once and shared by
// index; faces that are invalid, degenerate, turned away or partly behind the near plane are
// dropped, and the rest go to the painter in one batch, farthest first.
void WorldDrawer::DrawMesh(const ViewProjector& view, MeshRenderer& renderer) {
    const Mesh* mesh = renderer.DrawnMesh();
    if (!mesh || mesh->triangles.size() < 3) return;
    const MaterialLook look = MaterialLook::Of(renderer);
    if (look.tint.a <= 0.0f) return;
    const Matrix4x4 model = renderer.transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
    // turns the surface direction (1,-1,0) into (2,-1,0) and the normal (1,1,0) into (0.5,1,0),
    // whose dot product is still 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));

    std::vector<Vector3> world(mesh->vertices.size());
    std::vector<Vector2> screen(mesh->vertices.size());
    std::vector<float> depth(mesh->vertices.size());
    std::vector<char> visible(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        world[i] = Vector3(model * Vector4(mesh->vertices[i], 1.0f));
        visible[i] = view.Project(world[i], screen[i], depth[i]) ? 1 : 0;
    }

    struct Face {
        int a, b, c;
        float depth;
        Color color;
    };
    std::vector<Face> faces;
    faces.reserve(mesh->triangles.size() / 3);
    // Normals are used only when there is one for each vertex; otherwise the winding alone decides
    // which side is out.
    const bool hasNormals = mesh->normals.size() == mesh->vertices.size();
    const size_t vertexCount = mesh->vertices.size();
    // One or two leftover indices at the end are ignored.
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const int a = mesh->triangles[t], b = mesh->triangles[t + 1], c = mesh->triangles[t + 2];
        // Must come before the indices are used, since the arrays below are read without a bounds
        // check.
        if (a < 0 || b < 0 || c < 0 || size_t(a) >= vertexCount || size_t(b) >= vertexCount ||
            size_t(c) >= vertexCount) {
            continue;
        }
        // A triangle with a corner behind the near plane is dropped whole, not cut, because that
        // corner has no screen position.
        if (!visible[size_t(a)] || !visible[size_t(b)] || !visible[size_t(c)]) continue;
        Vector3 normal = glm::cross(world[size_t(b)] - world[size_t(a)], world[size_t(c)] - world[size_t(a)]);
        if (hasNormals) {
            // The vertex normals say which side is out, whatever the winding.
            const Vector3 smooth = normalMatrix * (mesh->normals[size_t(a)] + mesh->normals[size_t(b)] +
                                                   mesh->normals[size_t(c)]);
            if (glm::dot(normal, smooth) < 0.0f) normal = -normal;
        }
        const float length = glm::length(normal);
        // A triangle without area has no direction, and dividing by its length would give a normal
        // that is not a number.
        if (length < 1e-12f) continue;
        normal /= length;
        const Vector3 centre = (world[size_t(a)] + world[size_t(b)] + world[size_t(c)]) / 3.0f;
        // Orthographic view rays are parallel, so the camera's forward serves for each face. In
        // perspective the ray from the eye to the face's centre decides, which can differ from
        // forward near the edges of the view.
        const Vector3 toFace = view.orthographic() ? view.forward() : centre - view.eye();
        if (glm::dot(normal, toFace) >= 0.0f) continue;  // facing away
        // A dot product of 0.5 gives 0.55 + 0.45 * 0.5 = 0.775; zero or less gives the ambient
        // 0.55.
        const float light = AMBIENT + DIFFUSE * std::max(0.0f, glm::dot(normal, -LIGHT_TRAVEL));
        // The mean depth of the corners is the sort key. Brightening is applied after the light,
        // so shading does not dim it.
        faces.push_back({a, b, c, (depth[size_t(a)] + depth[size_t(b)] + depth[size_t(c)]) / 3.0f,
                         look.Brightened(Shaded(look.tint, light))});
    }
    // Nearer faces of the same mesh have to paint over farther ones. Sorting by mean depth is an
    // approximation for faces that overlap in depth.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& x, const Face& y) { return x.depth > y.depth; });

    // A texture named by the material is laid on with the mesh's own coordinates.
    const SpriteImage* texture = look.texture.empty() ? nullptr : sprites_.Find(look.texture);
    // A texture that was not found, or a mesh without one coordinate per vertex, falls back to
    // plain colour.
    const bool hasUv = texture && mesh->uv.size() == mesh->vertices.size();
    auto uvOf = [&](int index) { return hasUv ? mesh->uv[size_t(index)] : Vector2(0.0f); };
    std::vector<PaintVertex> vertices;
    vertices.reserve(faces.size() * 3);
    for (const Face& face : faces) {
        vertices.push_back({screen[size_t(face.a)], face.color, uvOf(face.a)});
        vertices.push_back({screen[size_t(face.b)], face.color, uvOf(face.b)});
        vertices.push_back({screen[size_t(face.c)], face.color, uvOf(face.c)});
    }
    painter_.FillTriangles(vertices, hasUv ? texture : nullptr);
}

// Prefers a pose named after the animator's state: sprite "hero" in state "Run" looks for
// "hero_run". With no animator, an empty state or no such image, the plain sprite is used.
const SpriteImage& WorldDrawer::SpriteFor(const Renderer& renderer, const std::string& sprite) {
    if (const Animator* animator = renderer.GetComponent<Animator>();
        animator && !animator->state().empty()) {
        if (const SpriteImage* pose = sprites_.Find(sprite + "_" + Lowercase(animator->state())))
            return *pose;
    }
    return sprites_.Get(sprite);
}

// Works out where and how a sprite appears, for both BackdropArea and DrawSprite, so the area left
// uncleared matches the one drawn. On false there is nothing to draw and placed may be only partly
// filled, so callers must not read it.
bool WorldDrawer::PlaceSprite(const ViewProjector& view, SpriteRenderer& renderer, PlacedSprite& placed) {
    if (renderer.sprite.empty()) return false;
    placed.shading = ShadeSprite(renderer);
    if (placed.shading.color.a <= 0.0f) return false;

    const Transform& transform = renderer.transform();
    const Vector2 half = renderer.size * 0.5f;
    std::array<Vector3, 4> world;
    if (renderer.faceCamera) {
        const Vector3 centre = transform.position();
        const Vector3 scale = transform.lossyScale();
        // Built from the camera's axes, the quad ignores the object's rotation but keeps its
        // position and scale.
        const Vector3 right = view.right() * (half.x * scale.x), up = view.up() * (half.y * scale.y);
        world = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
    } else {
        const Matrix4x4 model = transform.localToWorldMatrix();
        // The corner order is the same as in the camera-facing branch; IsAxisAligned and the
        // rectangles made from corners 0 and 2 depend on it.
        const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        for (int i = 0; i < 4; ++i) world[size_t(i)] = Vector3(model * Vector4(local[i], 0.0f, 1.0f));
    }
    placed.nearDepth = 1e30f;
    placed.farDepth = -1e30f;
    for (int i = 0; i < 4; ++i) {
        float depth = 0.0f;
        // One corner behind the near plane drops the whole sprite.
        if (!view.Project(world[size_t(i)], placed.corners[i], depth)) return false;
        placed.nearDepth = std::min(placed.nearDepth, depth);
        placed.farDepth = std::max(placed.farDepth, depth);
    }
    // Looked up last, so a sprite rejected above costs no image search.
    placed.image = &SpriteFor(renderer, renderer.sprite);
    // A camera-facing sprite keeps its object's facing: turned away from the camera, it mirrors.
    placed.flipX =
        renderer.flipX != (renderer.faceCamera && glm::dot(transform.right(), view.right()) < 0.0f);
    return true;
}

// Reports the rectangle that a sprite hides completely. The image must be opaque, its colour at
// full alpha, its blend the ordinary one and its shape an upright rectangle; otherwise uncleared
// pixels could show through or around it. PlaceSprite is tested first because placed.image is set
// only when it succeeds.
bool WorldDrawer::BackdropArea(const ViewProjector& view, Renderer& renderer, Rect& covered) {
    if (renderer.kind() != RendererKind::Sprite) return false;
    PlacedSprite placed;
    if (!PlaceSprite(view, static_cast<SpriteRenderer&>(renderer), placed) || !placed.image->opaque ||
        placed.shading.color.a < 1.0f || placed.shading.blend != PaintBlend::Alpha ||
        !IsAxisAligned(placed.corners)) {
        return false;
    }
    // The rectangle DrawSprite lands the image on.
    covered =
        Rect::MinMaxRect(placed.corners[0].x, placed.corners[0].y, placed.corners[2].x, placed.corners[2].y);
    return true;
}

void WorldDrawer::DrawSprite(const ViewProjector& view, SpriteRenderer& renderer) {
    PlacedSprite placed;
    if (!PlaceSprite(view, renderer, placed)) return;
    const SpriteImage& image = *placed.image;
    Vector2 uvMin{0.0f, 0.0f}, uvMax{1.0f, 1.0f};
    // DrawQuad takes mirroring as swapped texture coordinates, while DrawImage below takes the
    // flags themselves, so both forms are prepared.
    if (placed.flipX) std::swap(uvMin.x, uvMax.x);
    if (renderer.flipY) std::swap(uvMin.y, uvMax.y);
    auto draw = [&](const Color& color, PaintBlend blend) {
        // An upright rectangle takes the image path; a turned or receding one goes through
        // DrawQuad, cut into cells by its size and depth range.
        if (IsAxisAligned(placed.corners)) {
            const Rect destination = Rect::MinMaxRect(placed.corners[0].x, placed.corners[0].y,
                                                      placed.corners[2].x, placed.corners[2].y);
            painter_.DrawImage(image, {}, destination, color, placed.flipX, renderer.flipY, blend);
        } else {
            painter_.DrawQuad(&image, placed.corners, color, uvMin, uvMax,
                              CellsFor(placed.corners, placed.nearDepth, placed.farDepth), blend);
        }
    };
    draw(placed.shading.color, placed.shading.blend);
    // The pulse adds light on top of the sprite's own shape.
    if (placed.shading.pulses) draw(placed.shading.pulseLight, PaintBlend::Additive);
}

// The three vectors run in parallel and need equal lengths. Widths are in world units and become
// pixels at each point's own depth, so a strip narrows as it recedes in perspective.
void WorldDrawer::DrawStrip(const ViewProjector& view, const std::vector<Vector3>& points,
                            const std::vector<float>& widths, const std::vector<Color>& colors, bool closed) {
    std::vector<Vector2> screen;
    std::vector<float> pixelWidths;
    std::vector<Color> shown;
    // A point behind the camera breaks the strip there.
    auto flush = [&] {
        // A run of one point has no segment and is dropped. The strip is closed only if no point
        // was lost; otherwise the ends of a fragment would be joined by a line that is not in the
        // shape.
        if (screen.size() >= 2)
            painter_.DrawPolyline(screen, pixelWidths, shown, closed && screen.size() == points.size());
        screen.clear();
        pixelWidths.clear();
        shown.clear();
    };
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 p;
        float depth = 0.0f;
        if (!view.Project(points[i], p, depth)) {
            flush();
            continue;
        }
        screen.push_back(p);
        // Thin or distant strips stay at least one pixel wide: 0.01 units at 60 pixels per unit
        // would be 0.6 and becomes 1.
        pixelWidths.push_back(std::max(1.0f, widths[i] * view.PixelsPerUnit(depth)));
        shown.push_back(colors[i]);
    }
    // The loop flushes only at hidden points, so the final run is drawn here.
    flush();
}

// Width and colour follow the distance travelled along the line, not the point's index, so
// unevenly spaced points do not distort the gradient.
void WorldDrawer::DrawLine(const ViewProjector& view, LineRenderer& renderer) {
    const std::vector<Vector3> points = renderer.WorldPositions();
    if (points.size() < 2) return;
    const MaterialLook look = MaterialLook::Of(renderer);
    std::vector<float> lengths(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
        lengths[i] = lengths[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = lengths.back();
    std::vector<float> widths(points.size());
    std::vector<Color> colors(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Lengths 0, 1 and 4 give t = 0, 0.25 and 1. If the points coincide the total is 0 and the
        // index is used instead; the early return guarantees at least two points, so that divisor
        // is not 0. The closing segment of a loop is not counted.
        const float t = total > 0.0f ? lengths[i] / total : float(i) / float(points.size() - 1);
        widths[i] = renderer.WidthAt(t);
        colors[i] = look.Brightened(Multiply(renderer.ColorAt(t), look.tint));
    }
    DrawStrip(view, points, widths, colors, renderer.loop);
}

void WorldDrawer::DrawTrail(const ViewProjector& view, TrailRenderer& renderer) {
    const auto& trail = renderer.points();
    if (trail.empty()) return;
    const MaterialLook look = MaterialLook::Of(renderer);
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    // The floor prevents a division by zero when the trail's time is 0.
    const float lifetime = std::max(renderer.time, 1e-4f);
    for (const TrailRenderer::Point& point : trail) {
        const float t = std::clamp(point.age / lifetime, 0.0f, 1.0f);  // 0 at the object, 1 oldest
        points.push_back(point.position);
        // Start width 1, end width 0, lifetime 2 and age 0.5 give t = 0.25 and a width of 0.75.
        widths.push_back(renderer.startWidth + (renderer.endWidth - renderer.startWidth) * t);
        colors.push_back(
            look.Brightened(Multiply(Color::Lerp(renderer.startColor, renderer.endColor, t), look.tint)));
    }
    // The object's current position is added after the recorded points, with the start width and
    // colour, so the trail reaches the object. It also makes a single recorded point enough for a
    // segment.
    points.push_back(renderer.transform().position());
    widths.push_back(renderer.startWidth);
    colors.push_back(look.Brightened(Multiply(renderer.startColor, look.tint)));
    DrawStrip(view, points, widths, colors, false);
}

// Draws particles as squares facing the screen, sized by their depth. They are sorted among
// themselves, but the whole system keeps one place in the renderers' order, so another renderer
// cannot come between two of its particles.
void WorldDrawer::DrawParticles(const ViewProjector& view, ParticleSystem& particles) {
    if (particles.particles().empty()) return;
    const MaterialLook look = MaterialLook::Of(particles);
    // A system without a sprite name uses the library's white image, so the particle's colour
    // shows by itself.
    const SpriteImage& image = particles.sprite.empty() ? sprites_.White() : sprites_.Get(particles.sprite);
    struct Shown {
        Vector2 centre;
        float depth, halfPixels;
        Color color;
    };
    std::vector<Shown> shown;
    shown.reserve(particles.particles().size());
    for (const Particle& particle : particles.particles()) {
        Vector2 centre;
        float depth = 0.0f;
        if (!view.Project(particles.ParticleWorldPosition(particle), centre, depth)) continue;
        shown.push_back({centre, depth, 0.5f * particle.size * view.PixelsPerUnit(depth),
                         look.Brightened(Multiply(particle.color, look.tint))});
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Shown& a, const Shown& b) { return a.depth > b.depth; });
    for (const Shown& s : shown) {
        // Skips squares less than half a pixel across.
        if (s.halfPixels < 0.25f) continue;
        painter_.DrawImage(
            image, {},
            {s.centre.x - s.halfPixels, s.centre.y - s.halfPixels, 2 * s.halfPixels, 2 * s.halfPixels},
            s.color);
    }
}

// Projects gizmos through a fresh view and draws them in command order, with no depth sorting or
// clip of its own. The solid shapes share the wire versions' code and appear as outlines.
void WorldDrawer::DrawGizmos(const Camera& camera, const std::vector<GizmoCommand>& commands) {
    if (commands.empty()) return;
    const ViewProjector view(camera);
    // The matrix is applied to both ends before projecting. If either end is behind the near plane
    // the whole line is left out, not shortened.
    auto line = [&](const Matrix4x4& matrix, const Vector3& from, const Vector3& to, const Color& color) {
        Vector2 a, b;
        float depthA = 0.0f, depthB = 0.0f;
        if (view.Project(Vector3(matrix * Vector4(from, 1.0f)), a, depthA) &&
            view.Project(Vector3(matrix * Vector4(to, 1.0f)), b, depthB)) {
            painter_.DrawLine(a, b, GIZMO_LINE_WIDTH, color);
        }
    };
    for (const GizmoCommand& command : commands) {
        switch (command.shape) {
            case GizmoShape::Line:
                line(command.matrix, command.from, command.to, command.color);
                break;
            case GizmoShape::WireCube:
            case GizmoShape::Cube: {
                const Vector3 h = command.size * 0.5f;
                // Bits 1, 2 and 4 of the index select the positive side on x, y and z.
                auto corner = [&](int i) {
                    return command.center +
                           Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
                };
                for (int i = 0; i < 8; ++i) {
                    for (int bit : {1, 2, 4}) {
                        // Joining a corner just to those with one more bit set draws each of the
                        // 12 edges once: corner 1 connects to 3 and 5, while its edge to 0 was
                        // drawn from corner 0.
                        if (!(i & bit)) line(command.matrix, corner(i), corner(i | bit), command.color);
                    }
                }
                break;
            }
            case GizmoShape::WireSphere:
            case GizmoShape::Sphere:
                // A sphere is shown as three circles, one around each axis. They pass through the
                // command's matrix, so uneven scale makes them ellipses.
                for (int axis = 0; axis < 3; ++axis) {
                    for (int s = 0; s < SPHERE_GIZMO_SEGMENTS; ++s) {
                        auto at = [&](int k) {
                            // The last segment ends at k = 24, a full turn, which closes the
                            // circle.
                            const float angle = 6.2831853f * float(k) / float(SPHERE_GIZMO_SEGMENTS);
                            const float u = std::cos(angle) * command.radius,
                                        v = std::sin(angle) * command.radius;
                            Vector3 offset = axis == 0   ? Vector3{0, u, v}
                                             : axis == 1 ? Vector3{u, 0, v}
                                                         : Vector3{u, v, 0};
                            return command.center + offset;
                        };
                        line(command.matrix, at(s), at(s + 1), command.color);
                    }
                }
                break;
            case GizmoShape::WireMesh:
            case GizmoShape::Mesh: {
                if (!command.mesh) break;
                // Read from right to left: vertices are scaled, rotated, moved to the centre and
                // then taken through the command's matrix. A size of zero counts as one, since
                // scaling by it would collapse the mesh to a point.
                const Matrix4x4 placed =
                    command.matrix * glm::translate(Matrix4x4(1.0f), command.center) *
                    glm::mat4_cast(command.rotation) *
                    glm::scale(Matrix4x4(1.0f), command.size == VECTOR3_ZERO ? VECTOR3_ONE : command.size);
                const auto& v = command.mesh->vertices;
                const auto& t = command.mesh->triangles;
                for (size_t i = 0; i + 2 < t.size(); i += 3) {
                    for (int e = 0; e < 3; ++e) {
                        // The modulo leads the third edge back to the first corner. Edges shared
                        // by two triangles are drawn twice.
                        const int from = t[i + size_t(e)], to = t[i + size_t((e + 1) % 3)];
                        // Skips edges with an index outside the mesh while keeping the triangle's
                        // other edges.
                        if (from >= 0 && to >= 0 && size_t(from) < v.size() && size_t(to) < v.size()) {
                            line(placed, v[size_t(from)], v[size_t(to)], command.color);
                        }
                    }
                }
                break;
            }
        }
    }
}

}  // namespace engine
