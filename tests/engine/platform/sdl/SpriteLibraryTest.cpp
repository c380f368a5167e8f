/*
 * Writes one-colour PNGs to a temporary folder and checks which images the sprite library keeps in
 * memory. A large image goes once more than KEEP_UNASKED_FRAMES frames end without a request for
 * it, and a later Get reads it from its file again under a new id. Small images, and images
 * registered from memory, stay. Frames pass only through calls to EndFrame, so the tests count
 * them exactly.
 */
#include "engine/platform/sdl/renderer/SpriteLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A PNG of `side` x `side` pixels of one colour in the folder, as NAME.png.
void WritePng(const testing_support::TempFolder& folder, const std::string& name, int side, uint32_t argb) {
    // The surface's format is the same packed ARGB as the argument, so the fill can take the
    // colour as it is, without SDL_MapRGBA.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, argb);
    ASSERT_EQ(IMG_SavePNG(surface, folder.Child(name + ".png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

uint32_t FirstPixel(const SpriteImage& image) {
    // Takes the pixels to be 32 bits each; the first one sits at the very start of the buffer, so
    // the pitch doesn't matter.
    return *static_cast<const uint32_t*>(image.pixels->pixels);
}

TEST(SpriteLibraryTest, ALargeImageNotAskedForIsLetGoAndReadAgainWhenAskedFor) {
    testing_support::TempFolder folder;
    const int largeSide = 512;  // 1 MB of pixels
    static_assert(size_t(512 * 512 * 4) >= SpriteLibrary::LARGE_IMAGE_BYTES);
    WritePng(folder, "background", largeSide, 0xFF336699u);
    WritePng(folder, "icon", 16, 0xFF112233u);
    SpriteLibrary library(nullptr, folder.Path());
    // 200 is 0xC8 in all four bytes, so the pixel reads 0xC8C8C8C8 whatever the order of the
    // channels.
    const std::vector<unsigned char> made(size_t(largeSide) * largeSide * 4, 200);
    library.Register("made", largeSide, largeSide, made.data());

    // The id is copied out, since the entry it belongs to is dropped further down.
    const uint64_t firstId = library.Get("background").id;
    library.Get("icon");
    for (long long frame = 0; frame < SpriteLibrary::KEEP_UNASKED_FRAMES; ++frame) library.EndFrame();
    EXPECT_TRUE(library.Holds("background")) << "asked for within the frames kept";
    // One frame past the limit. The Holds call just before it must not count as asking, or the
    // image would stay.
    library.EndFrame();
    EXPECT_FALSE(library.Holds("background"));
    // Small images and images that can't be read again stay.
    EXPECT_TRUE(library.Holds("icon"));
    EXPECT_TRUE(library.Holds("made"));

    const SpriteImage& again = library.Get("background");
    EXPECT_TRUE(again.found);
    EXPECT_NE(again.id, firstId) << "copies made of the image before are not taken for it";
    EXPECT_EQ(FirstPixel(again), 0xFF336699u);
    EXPECT_EQ(FirstPixel(library.Get("made")), 0xC8C8C8C8u);
}

TEST(SpriteLibraryTest, AnImageAskedForEveryFrameStays) {
    testing_support::TempFolder folder;
    WritePng(folder, "background", 512, 0xFF336699u);
    SpriteLibrary library(nullptr, folder.Path());
    const SpriteImage* first = library.Find("background");
    ASSERT_NE(first, nullptr);
    for (long long frame = 0; frame < 2 * SpriteLibrary::KEEP_UNASKED_FRAMES; ++frame) {
        // The same address each time, over twice the limit, shows that the image was neither
        // dropped nor read again.
        ASSERT_EQ(library.Find("background"), first) << frame;
        library.EndFrame();
    }
}

}  // namespace
}  // namespace engine
