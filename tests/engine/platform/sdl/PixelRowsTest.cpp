/*
 * Tests row operations on 32-bit ARGB pixels against three references: plain integer division, the
 * single-pixel blend and SDL's own blitter. Seeded random rows keep the input the same on every
 * run, so a failure can be repeated. The row blend must equal the single-pixel blend exactly,
 * while SDL may differ by a small step in each colour channel. The fill test takes one row through
 * its steps in order, each starting from what the last one left.
 */
#include "engine/platform/sdl/renderer/PixelRows.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace engine {
namespace {

// Pixels with every kind of alpha: clear, opaque and between, in runs and alone.
std::vector<uint32_t> MixedPixels(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(count);
    for (uint32_t& pixel : pixels) {
        const uint32_t colour = random() & 0x00FFFFFF;
        switch (random() % 4) {
            case 0:
                pixel = colour;
                break;
            case 1:
                pixel = colour | 0xFF000000;
                break;
            // Remainders 2 and 3 both land here, so about half of the pixels get an alpha drawn
            // from 0 to 255.
            default:
                pixel = colour | (random() % 256) << 24;
                break;
        }
    }
    return pixels;
}

// Looks at blue, green and red (shifts 0, 8 and 16); a difference in alpha is not counted.
int LargestChannelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

TEST(PixelRowsTest, DivisionBy255WithoutDividingIsExact) {
    // 255 * 255 = 65025 is the largest product of two bytes, and also the most that c * a + d *
    // (255 - a) can reach.
    for (uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(PixelRows::DivideBy255(x), x / 255) << x;
}

TEST(PixelRowsTest, RowsBlendAsTheirPixelsDoOneByOne) {
    // Lengths that leave every remainder for the wide paths, at every modulation.
    for (int count : {1, 3, 4, 7, 8, 13, 64, 67}) {
        for (uint32_t alpha : {255u, 128u, 1u}) {
            SCOPED_TRACE(testing::Message() << count << " pixels at " << alpha);
            const std::vector<uint32_t> source = MixedPixels(size_t(count), uint32_t(count));
            std::vector<uint32_t> row = MixedPixels(size_t(count), uint32_t(count) + 1000);
            std::vector<uint32_t> expected(row.size());
            // Worked out before the call below, because Blend writes its result over the row it
            // reads.
            for (size_t i = 0; i < row.size(); ++i)
                expected[i] = PixelRows::BlendPixel(row[i], source[i], alpha);
            PixelRows::Blend(row.data(), source.data(), count, alpha);
            EXPECT_EQ(row, expected);
        }
    }
}

TEST(PixelRowsTest, BlendingMatchesSdlsBlitterWithinTwoSteps) {
    constexpr int SIZE = 256;
    const std::vector<uint32_t> source = MixedPixels(SIZE * SIZE, 7);
    const std::vector<uint32_t> under = MixedPixels(SIZE * SIZE, 8);
    for (uint32_t alpha : {255u, 200u}) {
        SCOPED_TRACE(alpha);
        std::vector<uint32_t> ours = under, sdls = under;
        for (int y = 0; y < SIZE; ++y)
            PixelRows::Blend(&ours[size_t(y) * SIZE], &source[size_t(y) * SIZE], SIZE, alpha);
        // Both surfaces use the vectors' memory in place, so the blit writes straight into sdls
        // and freeing the surfaces leaves the pixels alone.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(source.data()), SIZE,
                                                               SIZE, 32, SIZE * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormatFrom(sdls.data(), SIZE, SIZE, 32, SIZE * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(from && onto) << SDL_GetError();
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(from, Uint8(alpha));
        ASSERT_EQ(SDL_BlitSurface(from, nullptr, onto, nullptr), 0) << SDL_GetError();
        SDL_FreeSurface(from);
        SDL_FreeSurface(onto);
        int worst = 0;
        for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, LargestChannelGap(ours[i], sdls[i]));
        EXPECT_LE(worst, 2);
    }
}

TEST(PixelRowsTest, FillsReplaceBlendAndAdd) {
    std::vector<uint32_t> row(13, 0xFF204060);
    PixelRows::BlendFill(row.data(), 13, 0x00FFFFFF);  // clear: nothing happens
    EXPECT_EQ(row, std::vector<uint32_t>(13, 0xFF204060));
    PixelRows::BlendFill(row.data(), 13, 0x80FFFFFF);
    for (uint32_t pixel : row) EXPECT_EQ(pixel, PixelRows::BlendPixel(0xFF204060, 0x80FFFFFF, 255));
    // Blue is (255 * 128 + 96 * 127) / 255 = 175.8, cut down to 175, or 0xAF.
    EXPECT_EQ(row[0] & 0xFF, 0xAFu);  // about half way from 0x60 to 0xFF
    // Red is now the lowest channel at 143, and 143 + 128 = 271 is already past 255, so a channel
    // that wrapped would show here.
    PixelRows::AddFill(row.data(), 13, 0xFF808080);
    for (uint32_t pixel : row) EXPECT_EQ(pixel, 0xFFFFFFFFu);  // saturated
    PixelRows::Fill(row.data(), 13, 0xFF000000);
    EXPECT_EQ(row, std::vector<uint32_t>(13, 0xFF000000));
}

}  // namespace
}  // namespace engine
