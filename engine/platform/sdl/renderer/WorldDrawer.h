#pragma once
// Draws what one camera sees of the render model: meshes as flat-shaded polygons, sprites
// (turned to the camera when asked), lines, trails and particles, by render queue and sorting
// order, back to front, with extra items (world-space canvases) slotted in by their distance.

#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/sdl/renderer/SpriteShading.h"
#include "engine/platform/sdl/renderer/ViewProjector.h"
#include "engine/render/GizmoCommand.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class Painter;
class ParticleSystem;
class Renderer;
class SpriteLibrary;
class SpriteRenderer;
struct SpriteImage;
class TrailRenderer;

// Something drawn among the renderers at a distance along the view (the back of it).
struct DepthItem {
    float distance = 0.0f;
    std::function<void()> draw;
};

class WorldDrawer {
public:
    WorldDrawer(Painter& painter, SpriteLibrary& sprites);

    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& drawList,
                    std::vector<DepthItem> items);
    void DrawGizmos(const Camera& camera, const std::vector<GizmoCommand>& commands);

    void DrawRenderer(const ViewProjector& view, Renderer& renderer);
    void DrawMesh(const ViewProjector& view, MeshRenderer& renderer);
    void DrawSprite(const ViewProjector& view, SpriteRenderer& renderer);
    void DrawLine(const ViewProjector& view, LineRenderer& renderer);
    void DrawTrail(const ViewProjector& view, TrailRenderer& renderer);
    void DrawParticles(const ViewProjector& view, ParticleSystem& particles);

    struct Placed {
        Renderer* renderer;
        float back;  // depth of the farthest corner of its bounds
    };
    // A sprite on screen: corners (bottom-left, bottom-right, top-right, top-left), depths, colour.
    struct PlacedSprite {
        Vector2 corners[4];
        float nearDepth = 0.0f, farDepth = 0.0f;
        SpriteShading shading;
        const SpriteImage* image = nullptr;
        bool flipX = false;
    };
    // False when the sprite doesn't show (no sprite, clear, partly behind the camera).
    bool PlaceSprite(const ViewProjector& view, SpriteRenderer& renderer, PlacedSprite& placed);
    // The screen rectangle the renderer paints opaquely, when it is a sprite that does.
    bool BackdropArea(const ViewProjector& view, Renderer& renderer, Rect& covered);
    // The draw list re-sorted by the back of each renderer's bounds within queue and order.
    static std::vector<Placed> PaintersOrder(const ViewProjector& view,
                                             const std::vector<Renderer*>& drawList);

private:
    // The sprite to show: the pose for the object's animator state ("NAME_state") when there is
    // such an image, else the sprite itself.
    const SpriteImage& SpriteFor(const Renderer& renderer, const std::string& sprite);
    void DrawStrip(const ViewProjector& view, const std::vector<Vector3>& points,
                   const std::vector<float>& widths, const std::vector<Color>& colors, bool closed);

    Painter& painter_;
    SpriteLibrary& sprites_;
};

}  // namespace engine
