/*
 * Turns a surface into a drawable image: an ARGB8888 copy, a texture where there is a renderer,
 * and facts about the pixels found by one scan.
 */
#include "engine/platform/sdl/renderer/SpriteImage.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {

// Starts at 1, so no image made shares the 0 of a default SpriteImage.
std::atomic<uint64_t> nextId{1};

struct PixelFacts {
    bool opaque = true;
    bool plainWhite = true;
};

// An opaque red pixel, 0xFFFF0000, only clears plainWhite, and the scan goes on because a later
// pixel may be translucent. 0x80FFFFFF clears both facts and ends it.
PixelFacts Inspect(const SDL_Surface& surface) {
    PixelFacts facts;
    for (int y = 0; y < surface.h && facts.opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                facts.opaque = facts.plainWhite = false;
                break;
            }
            if (row[x] != 0xFFFFFFFF) facts.plainWhite = false;
        }
    }
    return facts;
}

}  // namespace

// `out` is overwritten only on success and without being released, so a caller reusing an image
// must release it first.
bool SpriteImage::Make(SDL_Renderer* renderer, SDL_Surface* surface, SpriteImage& out) {
    if (!surface) return false;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) return false;
    SDL_Texture* texture = nullptr;
    if (renderer) {
        texture = SDL_CreateTextureFromSurface(renderer, pixels);
        if (!texture) {
            SDL_FreeSurface(pixels);
            return false;
        }
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    const PixelFacts facts = Inspect(*pixels);
    out = SpriteImage{texture, pixels, pixels->w, pixels->h, true, facts.opaque, facts.plainWhite, nextId++};
    return true;
}

void SpriteImage::Release() {
    if (texture) SDL_DestroyTexture(texture);
    if (pixels) SDL_FreeSurface(pixels);
    texture = nullptr;
    pixels = nullptr;
}

}  // namespace engine
