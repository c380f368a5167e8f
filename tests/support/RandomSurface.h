#pragma once
// Software surfaces for the renderer's pixel tests: an owning handle and an ARGB8888 image of
// seeded random pixels, the same for the same size.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <random>

namespace testing_support {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline Surface RandomImage(int width, int height) {
    Surface image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                  SDL_FreeSurface);
    std::mt19937 random(uint32_t(width * 131 + height));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < width; ++x) row[x] = uint32_t(random());
    }
    return image;
}

}  // namespace testing_support
