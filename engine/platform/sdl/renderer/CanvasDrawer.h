#pragma once
// Draws the user interface's canvas batches: images from their meshes (simple, sliced, filled),
// text through the TextRenderer, each with its final colour (canvas groups included) and its
// RectMask2D clipping, and the effects on them (dissolve, shine, particle bursts). Overlay
// canvases are in screen pixels already; world-space ones are seen through their camera.

#include <vector>

#include "engine/platform/sdl/renderer/Painter.h"
#include "engine/platform/sdl/renderer/TextRenderer.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Image;
class SpriteLibrary;
class Text;
class UIParticleEffect;
class UIShine;
class ViewProjector;

class CanvasDrawer {
public:
    CanvasDrawer(Painter& painter, SpriteLibrary& sprites, TextRenderer& text);

    void DrawBatch(const UICanvasBatch& batch);

    // Where a text item shows and how it is laid out there: the box of its corners on screen
    // (through `view` for a world-space canvas, nullptr for an overlay) and its style in screen
    // pixels. False when it shows nothing or lies partly behind the camera.
    static bool TextOnScreen(const Text& text, const UIDrawItem& item, const ViewProjector* view,
                             Rect& screen, TextStyle& style);
    // The item's corners on screen; false when part of it is behind the camera.
    static bool ScreenCorners(const UIDrawItem& item, const ViewProjector* view, Vector2 (&corners)[4]);

private:
    void DrawItem(const UIDrawItem& item, const ViewProjector* view);
    void DrawImage(const Image& image, const UIDrawItem& item, const Color& color, const ViewProjector* view);
    void DrawText(const Text& text, const UIDrawItem& item, const Color& color, const ViewProjector* view);
    void DrawShine(const UIShine& shine, const UIDrawItem& item, const ViewProjector* view);
    void DrawParticles(const UIParticleEffect& effect, const ViewProjector* view);
    // A point of an element's local space on screen; false when behind the camera.
    bool ToScreen(const Matrix4x4& localToWorld, Vector2 local, const ViewProjector* view,
                  Vector2& screen) const;

    Painter& painter_;
    SpriteLibrary& sprites_;
    TextRenderer& text_;
    std::vector<PaintVertex> scratch_;
};

}  // namespace engine
