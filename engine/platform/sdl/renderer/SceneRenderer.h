#pragma once
// Draws one frame of a World into the SDL renderer's current target: every camera's view of the
// render model (world-space canvases among its transparent renderers), development gizmos, then
// the overlay canvases in their sorting order. Without a camera the screen is cleared to black.

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/sdl/renderer/CanvasDrawer.h"
#include "engine/platform/sdl/renderer/Painter.h"
#include "engine/platform/sdl/renderer/SpriteLibrary.h"
#include "engine/platform/sdl/renderer/TextRenderer.h"
#include "engine/platform/sdl/renderer/WorldDrawer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class World;

class SceneRenderer {
public:
    // `target`: the pixels of a software renderer, which the painter then draws into itself.
    SceneRenderer(SDL_Renderer* renderer, Vector2Int screenSize, std::string spritesFolder,
                  SDL_Surface* target = nullptr);

    void Render(World& world);

    Painter& painter() { return painter_; }
    SpriteLibrary& sprites() { return sprites_; }
    TextRenderer& text() { return text_; }

private:
    Painter painter_;
    SpriteLibrary sprites_;
    TextRenderer text_;
    WorldDrawer worldDrawer_;
    CanvasDrawer canvasDrawer_;
};

}  // namespace engine
