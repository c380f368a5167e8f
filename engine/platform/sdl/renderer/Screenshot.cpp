/*
 * Carries frames between the renderer, memory and image files as RGBA bytes with no padding
 * between rows. A frame read back from the renderer can go straight to the PNG writer, and the
 * loader gives a file the same layout, so the two can be compared pixel by pixel. Failure shows as
 * an empty frame or false.
 */
#include "engine/platform/sdl/renderer/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

FramePixels ReadRenderPixels(SDL_Renderer* renderer, Vector2Int size) {
    FramePixels frame;
    if (!renderer || size.x <= 0 || size.y <= 0) return frame;
    frame.width = size.x;
    frame.height = size.y;
    frame.pixels.resize(size_t(size.x) * size_t(size.y));
    const SDL_Rect area{0, 0, size.x, size.y};
    // RGBA32 is the byte order r, g, b, a in memory, which is Color32's layout.
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), size.x * 4) != 0) {
        Log::Error(std::string("The frame couldn't be read back: ") + SDL_GetError());
        // The buffer already has its full size here, so a fresh frame is returned to keep the rule
        // that failure means empty.
        return {};
    }
    // A screenshot is opaque whatever the frame's alpha ended at.
    for (Color32& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

bool SavePng(const FramePixels& frame, const std::string& path) {
    if (frame.IsEmpty()) {
        Log::Error("No screenshot written to " + path + ": the frame is empty");
        return false;
    }
    // The surface borrows the frame's pixels without copying them: the frame must outlive it, and
    // freeing the surface leaves them alone. The const_cast only satisfies SDL's signature, as
    // saving just reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(frame.pixels.data()), frame.width,
                                           frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("No screenshot written to ") + path + ": " + SDL_GetError());
        return false;
    }
    const std::string temporary = path + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    // The rename happens only after a complete write, so a failed save leaves an earlier file at
    // `path` as it was.
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        Log::Error("No screenshot written to " + path + ": " + (written ? error.message() : IMG_GetError()));
        // Reusing `error` is fine here because its message has been logged already.
        std::filesystem::remove(temporary, error);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

FramePixels LoadImagePixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return {};
    FramePixels frame;
    frame.width = converted->w;
    frame.height = converted->h;
    frame.pixels.resize(size_t(frame.width) * size_t(frame.height));
    SDL_LockSurface(converted);
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
    // while the frame has no gaps.
    for (int y = 0; y < frame.height; ++y) {
        std::memcpy(&frame.pixels[size_t(y) * size_t(frame.width)],
                    static_cast<const uint8_t*>(converted->pixels) + size_t(y) * size_t(converted->pitch),
                    size_t(frame.width) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return frame;
}

}  // namespace engine
