#pragma once
// The painter's pixel loops on rows of ARGB8888 pixels, for the software renderer: fills and
// copies with straight alpha, with the arithmetic of SDL's own blitters (each channel
// d + (s - d) * a / 256, opaque pixels copied, clear ones skipped), four pixels at a time where
// the processor allows (with the same results as one at a time), and none of SDL's per-call
// set-up.

#include <cstdint>

namespace engine {

class PixelRows {
public:
    // `color` replaces the row.
    static void Fill(uint32_t* row, int count, uint32_t color);
    // `color` over the row, by its own alpha.
    static void BlendFill(uint32_t* row, int count, uint32_t color);
    // `color` times its alpha added to the row's colour, saturating; the row's alpha is kept.
    static void AddFill(uint32_t* row, int count, uint32_t color);
    // `source` over the row by each pixel's alpha times `alpha` / 255.
    static void Blend(uint32_t* row, const uint32_t* source, int count, uint32_t alpha);
    // `source` times its alpha (times `alpha` / 255) added to the row, saturating.
    static void Add(uint32_t* row, const uint32_t* source, int count, uint32_t alpha);

    // Each channel of the row (alpha too) times `color`'s, over 255 rounded down, as SDL's colour
    // and alpha modulation.
    static void Modulate(uint32_t* row, int count, uint32_t color);
    static uint32_t ModulatePixel(uint32_t pixel, uint32_t color);

    // One pixel of Blend, as the four-at-a-time path computes it.
    static uint32_t BlendPixel(uint32_t destination, uint32_t source, uint32_t alpha);
    // x / 255 rounded down, for 0 <= x <= 255 * 255, without a division.
    static uint32_t DivideBy255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

    // Asks the caches for `count` pixels from `row`, to be read (or written) soon. A large
    // image's or the frame's rows are cold, and the part of one that a draw touches is too short
    // a run for the processor to fetch ahead by itself, so draws ask for a row or two ahead.
    static void Prefetch(const uint32_t* row, int count, bool forWriting = false);
};

}  // namespace engine
