/*
 * Draws a World into an ARGB surface in memory and reads the pixels back, or saves them as a PNG.
 * The constructor chains surface, software renderer and scene renderer; if one of the first two
 * fails, the scene renderer stays null and drawing does nothing. Rendering is a draw followed by a
 * read, and an empty frame means that nothing was available to draw with.
 */
#include "engine/platform/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/platform/sdl/renderer/SceneRenderer.h"
#include "engine/platform/sdl/renderer/Screenshot.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(Vector2Int size) : size_(glm::max(size, Vector2Int(1, 1))) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("No offscreen renderer: ") + SDL_GetError());
        return;
    }
    sceneRenderer_ = std::make_unique<SceneRenderer>(
        renderer_, size_, Paths::Combine(Paths::AssetsFolder(), "sprites"), surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Teardown runs against the order of creation: the scene renderer uses the SDL renderer, which
    // in turn draws into the surface's pixels.
    sceneRenderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

FramePixels OffscreenRenderer::Render(World& world) {
    Draw(world);
    return ReadPixels();
}

void OffscreenRenderer::Draw(World& world) {
    if (!sceneRenderer_) return;
    sceneRenderer_->Render(world);
    // SDL may queue draw calls; flushing makes sure they have reached the surface.
    SDL_RenderFlush(renderer_);
}

FramePixels OffscreenRenderer::ReadPixels() const {
    if (!renderer_) return {};
    return ReadRenderPixels(renderer_, size_);
}

bool OffscreenRenderer::RenderToPng(World& world, const std::string& path) {
    const FramePixels frame = Render(world);
    if (frame.IsEmpty()) {
        Log::Error("No screenshot written to " + path + ": nothing could be drawn");
        return false;
    }
    return SavePng(frame, path);
}

}  // namespace engine
