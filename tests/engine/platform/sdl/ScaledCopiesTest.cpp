/*
 * Checks how scaled copies of an image are made and how long they are kept. The first tests call
 * Make directly and compare pixels, which covers mirroring, tinting, windows and sampling. The
 * later ones drive a store with a byte budget the way a renderer would: Pays asks whether a size
 * is worth a copy, Get fetches or makes it, and EndFrame closes the frame. Those tests compare the
 * surface pointers from Get to tell a kept copy from a new one.
 */
#include "engine/platform/sdl/renderer/ScaledCopies.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/sdl/renderer/SpriteImage.h"
#include "tests/support/RandomSurface.h"

namespace engine {
namespace {

using testing_support::RandomImage;
using testing_support::Surface;

// The pitch counts bytes and may exceed the width times four, so the row is found on a byte
// pointer before the cast to 32-bit pixels.
uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                             y * surface.pitch)[x];
}

// Builds the key of an unmirrored, untinted copy whose window is the whole scaled picture. The
// fields left out keep their defaults, and tests that need a flip, a tint or a smaller window
// change the key afterwards.
ScaledCopies::Key WholeCopy(int sourceWidth, int sourceHeight, int width, int height) {
    return {.sourceWidth = sourceWidth,
            .sourceHeight = sourceHeight,
            .width = width,
            .height = height,
            .windowWidth = width,
            .windowHeight = height};
}

TEST(ScaledCopiesTest, AtItsOwnSizeACopyIsThePixelsMirroredAndTintedAsAsked) {
    const Surface image = RandomImage(9, 5);
    ScaledCopies::Key key = WholeCopy(9, 5, 9, 5);
    const Surface same(ScaledCopies::Make(*image, key), SDL_FreeSurface);
    key.flipX = key.flipY = true;
    const Surface mirrored(ScaledCopies::Make(*image, key), SDL_FreeSurface);
    // Starts again from a fresh key, so the flips set above don't carry over into the tinted copy.
    key = WholeCopy(9, 5, 9, 5);
    key.red = 128;
    key.blue = 0;
    const Surface tinted(ScaledCopies::Make(*image, key), SDL_FreeSurface);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x) {
            const uint32_t pixel = PixelAt(*image, x, y);
            EXPECT_EQ(PixelAt(*same, x, y), pixel);
            EXPECT_EQ(PixelAt(*mirrored, 8 - x, 4 - y), pixel);
            // Alpha and green pass through the mask, red is scaled and rounded down, and blue is
            // left out because its tint is 0. A red of 200 becomes 200 * 128 / 255 = 100.
            const uint32_t expected = (pixel & 0xFF00FF00) | ((((pixel >> 16) & 0xFF) * 128 / 255)
                                                              << 16);  // as SDL's colour modulation
            EXPECT_EQ(PixelAt(*tinted, x, y), expected);
        }
    }
}

TEST(ScaledCopiesTest, APartOfACopyHoldsTheSamePixelsAsTheWholeCopy) {
    const Surface image = RandomImage(40, 30);
    struct Case {
        int width, height;
        bool flip;
    };
    // Two enlargements of the 30 x 20 part, one mirrored, and one reduction. For 733 x 415 the
    // window starts at (244, 103) and measures 366 x 207, so it touches no edge of the whole copy.
    for (const Case& c : {Case{733, 415, false}, Case{733, 415, true}, Case{17, 11, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.flip ? " mirrored" : ""));
        ScaledCopies::Key whole = WholeCopy(30, 20, c.width, c.height);
        whole.sourceX = 5;  // a part of the image, as a sliced image's cell
        whole.sourceY = 4;
        whole.flipX = c.flip;
        const Surface all(ScaledCopies::Make(*image, whole), SDL_FreeSurface);
        ScaledCopies::Key part = whole;
        part.windowX = c.width / 3;
        part.windowY = c.height / 4;
        part.windowWidth = c.width / 2;
        part.windowHeight = c.height / 2;
        const Surface window(ScaledCopies::Make(*image, part), SDL_FreeSurface);
        ASSERT_EQ(window->w, part.windowWidth);
        for (int y = 0; y < part.windowHeight; ++y) {
            for (int x = 0; x < part.windowWidth; ++x) {
                // The window counts in pixels of the finished copy, after mirroring, so its pixel
                // (x, y) is the whole copy's pixel at the window's offset plus (x, y).
                ASSERT_EQ(PixelAt(*window, x, y), PixelAt(*all, part.windowX + x, part.windowY + y))
                    << x << "," << y;
            }
        }
    }
}

TEST(ScaledCopiesTest, ScalingSamplesBetweenPixelCentresAndStaysInsideTheSource) {
    // One black and one white pixel inside a red frame that must never bleed in.
    Surface image(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_FillRect(image.get(), nullptr, 0xFFFF0000);
    // Points at the second row, one pitch into the pixels. Its two middle pixels are the source
    // part that the key selects below.
    auto* middle = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + image->pitch);
    middle[1] = 0xFF000000;
    middle[2] = 0xFFFFFFFF;
    ScaledCopies::Key key = WholeCopy(2, 1, 8, 2);
    key.sourceX = 1;
    key.sourceY = 1;
    const Surface copy(ScaledCopies::Make(*image, key), SDL_FreeSurface);
    // Pixel x of the copy samples the source at (2x + 1) / 8 - 0.5. Pixels 0 and 1 fall before the
    // first centre and clamp to black. Pixel 2 falls at 0.125, which is 32/256 of white: 255 * 32
    // / 256 rounds down to 31, or 0x1F. Pixels 6 and 7 clamp to white rather than mixing in the
    // red.
    const uint32_t expected[8] = {0xFF000000, 0xFF000000, 0xFF1F1F1F, 0xFF5F5F5F,
                                  0xFF9F9F9F, 0xFFDFDFDF, 0xFFFFFFFF, 0xFFFFFFFF};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(PixelAt(*copy, x, y), expected[x]) << x << "," << y;
    }
}

TEST(ScaledCopiesTest, KeptCopiesStayWithinTheBudgetDroppingTheLeastRecentlyDrawn) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SpriteImage image;
    image.pixels = pixels;
    image.id = 1;
    constexpr size_t COPY_BYTES = 100 * 100 * 4;
    // Room for exactly three copies of 40000 bytes. The fourth, 800 x 12 after the integer
    // division, needs 38400 more, so not all four can stay.
    ScaledCopies copies(COPY_BYTES * 3);
    auto copyOfWidth = [&](int width) { return WholeCopy(8, 8, width, 10000 / width); };  // 100 x 100 or less
    const SDL_Surface* first = copies.Get(image, copyOfWidth(100));
    ASSERT_NE(first, nullptr);
    copies.Get(image, copyOfWidth(200));
    copies.Get(image, copyOfWidth(400));
    EXPECT_EQ(copies.Get(image, copyOfWidth(100)), first);  // kept, and now the most recent
    copies.Get(image, copyOfWidth(800));                    // the 200 wide one goes
    EXPECT_EQ(copies.count(), 3u);
    EXPECT_LE(copies.bytes(), COPY_BYTES * 3);
    EXPECT_EQ(copies.Get(image, copyOfWidth(100)), first);
    SDL_FreeSurface(pixels);
}

TEST(ScaledCopiesTest, ACopyPaysOnlyForASizeDrawnInTheFrameBeforeAndWithinTheBudget) {
    constexpr size_t BUDGET = 100 * 100 * 4;
    ScaledCopies copies(BUDGET);
    // This copy takes exactly the whole budget and still pays, so the limit is inclusive.
    const ScaledCopies::Key steady = WholeCopy(8, 8, 100, 100);
    EXPECT_FALSE(copies.Pays(steady)) << "first drawn: straight from the source";
    copies.EndFrame();
    // Pays also records the size it is asked about, and the answer turns true once the same size
    // was asked about in the frame before.
    EXPECT_TRUE(copies.Pays(steady)) << "drawn again at the same size";
    // A size that changes every frame never pays, nor one larger than the budget.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(copies.Pays(WholeCopy(8, 8, 10 + frame, 10 + frame))) << frame;
        copies.EndFrame();
        // 101 x 100 x 4 is 40400 bytes, just over the 40000 allowed. From the second round on the
        // size is a steady one, so the budget alone makes the answer false.
        EXPECT_FALSE(copies.Pays(WholeCopy(8, 8, 101, 100))) << frame;
    }
    EXPECT_FALSE(copies.Pays(steady)) << "not drawn for frames";
    copies.EndFrame();
    // After the gap the size has to prove itself again: one frame of false, then true.
    EXPECT_TRUE(copies.Pays(steady));
}

TEST(ScaledCopiesTest, CopiesAFrameDrawsAreNeverDroppedForAnotherOfTheSameFrame) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SpriteImage image;
    image.pixels = pixels;
    image.id = 1;
    ScaledCopies copies(100 * 100 * 4);
    // Two steady images of 60 % of the budget each: one is kept, the other drawn from the source.
    const ScaledCopies::Key first = WholeCopy(8, 8, 100, 60), second = WholeCopy(8, 8, 60, 100);
    const SDL_Surface* kept = nullptr;
    for (int frame = 0; frame < 4; ++frame) {
        if (copies.Pays(first)) kept = copies.Get(image, first);
        // Either refusal will do, a false from Pays or a null from Get. Making the second copy
        // would need 48000 of 40000 bytes, and dropping the first for it would have the two
        // replace each other in every frame.
        EXPECT_FALSE(copies.Pays(second) && copies.Get(image, second)) << frame;
        copies.EndFrame();
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(copies.count(), 1u);
    EXPECT_TRUE(copies.Pays(first));
    // The same pointer shows that the first copy outlived the frames in which the second was
    // turned down.
    EXPECT_EQ(copies.Get(image, first), kept);
    SDL_FreeSurface(pixels);
}

TEST(ScaledCopiesTest, ACopyNotDrawnForAWhileGivesItsMemoryBack) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SpriteImage image;
    image.pixels = pixels;
    image.id = 1;
    // Both copies together take 50000 of 160000 bytes, so the budget never forces one out and age
    // alone decides.
    ScaledCopies copies(100 * 100 * 4 * 4);
    const ScaledCopies::Key drawn = WholeCopy(8, 8, 100, 100), left = WholeCopy(8, 8, 50, 50);
    const SDL_Surface* kept = copies.Get(image, drawn);
    copies.Get(image, left);
    for (uint64_t frame = 0; frame < ScaledCopies::KEEP_UNDRAWN_FRAMES; ++frame) {
        copies.EndFrame();
        EXPECT_EQ(copies.count(), 2u) << frame;
        // Fetching the copy after each EndFrame marks it as drawn in the new frame, while the
        // other one keeps ageing.
        copies.Get(image, drawn);
    }
    // One EndFrame beyond KEEP_UNDRAWN_FRAMES is what drops the undrawn copy; through the whole
    // loop above it was still counted.
    copies.EndFrame();
    EXPECT_EQ(copies.count(), 1u);
    EXPECT_EQ(copies.bytes(), size_t(100 * 100 * 4));
    EXPECT_EQ(copies.Get(image, drawn), kept);
    SDL_FreeSurface(pixels);
}

}  // namespace
}  // namespace engine
