#pragma once
// An image the painter draws: its pixels in the frame's own format (ARGB8888, so every copy takes
// SDL's same-format path and scaled copies can be made from them), the texture made from those
// pixels where an SDL renderer draws it, and what the pixels allow: a copy without blending when
// every pixel is opaque, a plain fill when the image is opaque white throughout. Made by the
// sprite library and the text renderer, which release it.

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SpriteImage {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // ARGB8888
    int width = 1;
    int height = 1;
    bool found = false;  // false: the sprite library's white stand-in
    bool opaque = false;
    bool plainWhite = false;
    // Unique per image made, so that copies made from an image are never taken for another's.
    uint64_t id = 0;

    // Converts `surface` (left to the caller) and uploads it to `renderer`, or keeps the pixels
    // alone without one (for the software painter, which draws them itself); false with SDL's
    // error set when that fails.
    static bool Make(SDL_Renderer* renderer, SDL_Surface* surface, SpriteImage& out);
    void Release();
};

}  // namespace engine
