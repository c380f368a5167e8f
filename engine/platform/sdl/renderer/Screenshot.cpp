/*
 * Moves frames between the renderer, PNG files and memory, as tightly packed RGBA rows. Saving
 * goes through a surface that borrows the frame's pixels and a stream that collects the encoded
 * bytes in a string, which is written to disk only once encoding has succeeded. Reading back and
 * loading report failure as an empty frame, which SavePng refuses.
 */
#include "engine/platform/sdl/renderer/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace engine {

namespace {

// An SDL output stream that appends what is written to `bytes`.
SDL_RWops* OpenAppendingTo(std::string& bytes) {
    // The stream keeps only a pointer to `bytes`, so the string must stay in place until the
    // stream is closed.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The position is the end of the string, so RW_SEEK_CUR and RW_SEEK_END mean the same. With
    // 100 bytes written, an offset of 0 from the current position returns 100, while RW_SEEK_SET
    // to 40 fails with -1.
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Always at the end: writing from start to end needs no more than asking where that is.
        const auto end = Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        const Sint64 target = whence == RW_SEEK_SET ? offset : end + offset;
        return target == end ? end : SDL_SetError("Can't seek back in a stream that only appends");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes; fewer than `count` would signal an
        // error.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        // Frees the stream alone; the collected bytes stay with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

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
        // A fresh frame, since `frame` already has its size and would pass for a real picture.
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
    // The surface borrows the frame's pixels without copying them, so `frame` has to outlive it
    // and freeing it leaves them alone. The const_cast is needed because SDL takes a mutable
    // pointer.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(frame.pixels.data()), frame.width,
                                           frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("No screenshot written to ") + path + ": " + SDL_GetError());
        return false;
    }
    // Encoded in memory, then written like a save: a random exclusive temporary name and a rename.
    std::string png;
    SDL_RWops* output = OpenAppendingTo(png);
    // The final 1 makes SDL_image close the stream, also when encoding fails, so `output` must not
    // be used or closed afterwards.
    const bool encoded = output != nullptr && IMG_SavePNG_RW(surface, output, 1) == 0;
    SDL_FreeSurface(surface);
    std::string error;
    if (!encoded) {
        error = output != nullptr ? IMG_GetError() : SDL_GetError();
    } else {
        File::WriteAllTextAtomic(path, png, error);
    }
    if (!error.empty()) {
        Log::Error("No screenshot written to " + path + ": " + error);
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
    // Copied row by row because a surface's pitch may exceed width * 4 bytes, whereas the frame's
    // rows follow each other without padding.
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
