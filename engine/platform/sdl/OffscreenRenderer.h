#pragma once
// Draws a World into memory with SDL's software renderer: no window, no display and no video
// driver needed. Headless runs use it for --screenshot, tests for checking pictures.

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/platform/sdl/renderer/FramePixels.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SceneRenderer;
class World;

class OffscreenRenderer {
public:
    explicit OffscreenRenderer(Vector2Int size);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when the software renderer couldn't start (logged).
    bool IsReady() const { return sceneRenderer_ != nullptr; }

    // Draws the World as it is now and returns the picture; empty when not ready.
    FramePixels Render(World& world);
    // Only the drawing, and only the reading back, of Render.
    void Draw(World& world);
    FramePixels ReadPixels() const;
    // Draws the World and writes it as PNG; false (logged) on failure.
    bool RenderToPng(World& world, const std::string& path);

    SceneRenderer* sceneRenderer() const { return sceneRenderer_.get(); }

private:
    Vector2Int size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
};

}  // namespace engine
