/*
 * Compares the rows ScaledRows produces with a slow, plain calculation of the same scaling. For
 * each case the test builds a key, hands it to Start, then asks Row for one window row at a time
 * and compares every pixel with Expected. The match must be exact, so a change of rounding in
 * either one fails the test.
 */
#include "engine/platform/sdl/renderer/ScaledRows.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/RandomSurface.h"

namespace engine {
namespace {

using testing_support::RandomImage;
using testing_support::Surface;

// One pixel of the window as the scaling is defined: the two nearest source pixels on each axis
// (centres aligned, clamped), mixed across in 1/256, then down, each step rounded down, then
// each colour channel times the tint over 255.
uint32_t Expected(const SDL_Surface& source, const ScaledCopies::Key& key, int x, int y) {
    struct Sample {
        int first, second, weight;
    };
    // Finds the two source pixels and the weight for one position on one axis, in 16.16 fixed
    // point. For 2 source pixels scaled to 8, position 2 gives 5 * 2 * 65536 / 16 - 32768 = 8192,
    // which is pixel 0 with weight 32 of 256 toward pixel 1.
    auto sample = [](int sourceSize, int size, int at, bool flip) {
        // Mirroring turns the position round within the whole scaled size, not within the window.
        if (flip) at = size - 1 - at;
        // The product outgrows 32 bits for sizes used here, such as 200 pixels scaled to 1733, so
        // it is formed in 64 bits.
        int64_t position = (int64_t(2 * at + 1) * sourceSize * 65536) / (2 * int64_t(size)) - 32768;
        position = std::clamp<int64_t>(position, 0, int64_t(sourceSize - 1) * 65536);
        const int first = int(position >> 16);
        // At the far clamp the weight is 0 and the second pixel would lie one past the end; the
        // min keeps that read inside the source part.
        return Sample{first, std::min(first + 1, sourceSize - 1), int((position >> 8) & 0xFF)};
    };
    const Sample across = sample(key.sourceWidth, key.width, key.windowX + x, key.flipX);
    const Sample down = sample(key.sourceHeight, key.height, key.windowY + y, key.flipY);
    auto at = [&](int sx, int sy) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                                 (key.sourceY + sy) * source.pitch)[key.sourceX + sx];
    };
    // In the order of the bytes from the lowest up. Alpha gets 255, which leaves it unchanged.
    const int tints[4] = {key.blue, key.green, key.red, 255};
    uint32_t result = 0;
    for (int channel = 0; channel < 4; ++channel) {
        auto value = [&](int sx, int sy) { return int(at(sx, sy) >> (8 * channel)) & 0xFF; };
        // The weights add up to 256 and the shift rounds down: mixing 0 and 255 with weight 32
        // gives 8160 >> 8 = 31. Rounding once across and once down can differ from rounding once
        // at the end, so the order of the mixes is part of the definition.
        auto mix = [](int a, int b, int weight) { return (a * (256 - weight) + b * weight) >> 8; };
        const int upper =
            mix(value(across.first, down.first), value(across.second, down.first), across.weight);
        const int lower =
            mix(value(across.first, down.second), value(across.second, down.second), across.weight);
        result |= uint32_t(mix(upper, lower, down.weight) * tints[channel] / 255) << (8 * channel);
    }
    return result;
}

TEST(ScaledRowsTest, EveryPathGivesThePixelsTheScalingDefines) {
    // Enlarged (neighbouring pixels picked in registers), reduced past half (gathered), at the
    // source's right edge (gathered there), mirrored, tinted, and windows of each.
    const Surface image = RandomImage(300, 90);
    struct Case {
        const char* name;
        int sourceX, sourceWidth, sourceHeight, width, height, windowX, windowY, windowWidth, windowHeight;
        bool flipX, flipY;
        uint8_t red, green, blue;
    };
    const Case cases[] = {
        {"enlarged", 10, 200, 80, 733, 301, 0, 0, 733, 301, false, false, 255, 255, 255},
        {"enlarged, a window", 10, 200, 80, 1733, 901, 411, 203, 317, 45, false, false, 255, 255, 255},
        {"slightly reduced, mirrored", 0, 300, 90, 251, 77, 0, 0, 251, 77, true, true, 255, 255, 255},
        {"reduced past half", 3, 280, 90, 97, 29, 0, 0, 97, 29, false, false, 255, 255, 255},
        {"at the right edge, tinted", 250, 50, 40, 187, 63, 0, 0, 187, 63, false, false, 200, 17, 99},
        {"mirrored window, tinted", 40, 120, 60, 1000, 500, 617, 100, 383, 60, true, false, 128, 255, 0},
    };
    // One object serves all the cases, so Start must replace everything left from the key before,
    // including the row width.
    ScaledRows rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The source part always ends at the image's last row, because sourceY is 90 minus its
        // height; reading a row too far would leave the image.
        const ScaledCopies::Key key{.sourceX = c.sourceX,
                                    .sourceY = 90 - c.sourceHeight,
                                    .sourceWidth = c.sourceWidth,
                                    .sourceHeight = c.sourceHeight,
                                    .width = c.width,
                                    .height = c.height,
                                    .windowX = c.windowX,
                                    .windowY = c.windowY,
                                    .windowWidth = c.windowWidth,
                                    .windowHeight = c.windowHeight,
                                    .flipX = c.flipX,
                                    .flipY = c.flipY,
                                    .red = c.red,
                                    .green = c.green,
                                    .blue = c.blue};
        rows.Start(*image, key);
        ASSERT_EQ(rows.width(), c.windowWidth);
        std::vector<uint32_t> row(size_t(c.windowWidth));
        for (int y = 0; y < c.windowHeight; ++y) {
            rows.Row(y, row.data());
            for (int x = 0; x < c.windowWidth; ++x)
                ASSERT_EQ(row[size_t(x)], Expected(*image, key, x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace engine
