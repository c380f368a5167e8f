#pragma once
// Reading a drawn frame back and writing it as PNG.

#include <string>

#include "engine/math/Math.h"
#include "engine/platform/sdl/renderer/FramePixels.h"

struct SDL_Renderer;

namespace engine {

// The pixels of the renderer's current target (`size` pixels from its top-left); empty on
// failure.
FramePixels ReadRenderPixels(SDL_Renderer* renderer, Vector2Int size);

// Writes the frame as the saves are written (File::WriteAllTextAtomic); false (logged) on failure.
bool SavePng(const FramePixels& frame, const std::string& path);

// Reads an image file back (PNG or any format SDL_image knows); empty on failure.
FramePixels LoadImagePixels(const std::string& path);

}  // namespace engine
