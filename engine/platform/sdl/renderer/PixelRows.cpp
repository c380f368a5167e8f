/*
 * Blends, adds, fills and multiplies rows of ARGB8888 pixels in integer arithmetic, keeping no
 * state between calls. Where a wider path exists, it takes the first pixels in groups and returns
 * or leaves the index it reached, and the next narrower loop goes on from there, down to one pixel
 * at a time. The paths must agree bit for bit, or a pixel's colour would depend on its place in
 * the row. Alphas of 0 and 255 are settled apart from the mixing formula, which divides by 256 and
 * so can't reproduce an opaque source exactly.
 */
#include "engine/platform/sdl/renderer/PixelRows.h"

#include <algorithm>

#include "engine/platform/sdl/renderer/CpuFeatures.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
// Only the functions marked with a target attribute are compiled for AVX2, so the rest still runs
// on processors without it. Those functions may be entered only after HasAvx2() says yes.
#define VOLLEY_PIXEL_ROWS_AVX2 1
#endif

namespace engine {

namespace {

constexpr uint32_t OPAQUE = 0xFF000000u;
constexpr int PIXELS_PER_CACHE_LINE = 16;

uint32_t AlphaOf(uint32_t pixel) {
    return pixel >> 24;
}

// Each channel d + (s - d) * a / 256 (as d * (256 - a) + s * a, over 256), as SDL's blitter of
// ARGB8888 pixels with per-pixel alpha; the alpha channel the same with a source alpha of 255,
// which is within one of SDL's and never shows.
uint32_t Mixed(uint32_t destination, uint32_t source, uint32_t alpha) {
    // The weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and fits in 16
    // bits. For example, d = 200, s = 100 and alpha = 64 give (200 * 192 + 100 * 64) >> 8 = 175.
    const uint32_t keep = 256 - alpha;
    source |= OPAQUE;
    // Red and blue are computed in one multiplication, as the 8 empty bits above each take the
    // product without spilling into its neighbour. Alpha and green are shifted down to the same
    // places below.
    const uint32_t redBlue =
        (((destination & 0x00FF00FF) * keep + (source & 0x00FF00FF) * alpha) >> 8) & 0x00FF00FF;
    const uint32_t alphaGreen =
        ((((destination >> 8) & 0x00FF00FF) * keep + ((source >> 8) & 0x00FF00FF) * alpha) >> 8) & 0x00FF00FF;
    return redBlue | (alphaGreen << 8);
}

// The source is scaled by its alpha before it is added, and each channel stops at 255: s = 200 at
// alpha 128 adds 100, so d = 180 becomes 255 rather than wrapping to 24.
uint32_t Added(uint32_t destination, uint32_t source, uint32_t alpha) {
    auto channel = [&](int shift) {
        const uint32_t s = PixelRows::DivideBy255(((source >> shift) & 0xFF) * alpha);
        return std::min<uint32_t>(255, ((destination >> shift) & 0xFF) + s) << shift;
    };
    return (destination & OPAQUE) | channel(16) | channel(8) | channel(0);
}

#if defined(__SSE2__)
// The alpha of each pixel (in its 32-bit lane) repeated in every 16-bit lane of that pixel, for
// the low two pixels and the high two.
void SpreadAlpha(__m128i alpha, __m128i& low, __m128i& high) {
    // An alpha fills at most the low 8 bits of its lane, so the shifted copy lands in the empty
    // upper half. The shuffles then double each pixel's lane, matching the four 16-bit channels
    // that unpacking bytes gives per pixel.
    const __m128i twice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    low = _mm_shuffle_epi32(twice, _MM_SHUFFLE(1, 1, 0, 0));
    high = _mm_shuffle_epi32(twice, _MM_SHUFFLE(3, 3, 2, 2));
}

// d * (256 - a) + s * a, over 256, in each 16-bit lane, for two pixels.
__m128i MixedTwo(__m128i destination, __m128i source, __m128i alpha) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), alpha);
    // The low halves of the products are enough, since the sum never passes 65280. The shift must
    // be the logical one, because sums above 32767 would count as negative.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(destination, keep), _mm_mullo_epi16(source, alpha)),
                          8);
}

// Four pixels of Mixed at once; `alpha` holds each pixel's alpha in its 32-bit lane.
__m128i MixedFour(__m128i destination, __m128i source, __m128i alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i solid = _mm_or_si128(source, _mm_set1_epi32(int(OPAQUE)));
    __m128i low, high;
    SpreadAlpha(alpha, low, high);
    const __m128i mixedLow =
        MixedTwo(_mm_unpacklo_epi8(destination, zero), _mm_unpacklo_epi8(solid, zero), low);
    const __m128i mixedHigh =
        MixedTwo(_mm_unpackhi_epi8(destination, zero), _mm_unpackhi_epi8(solid, zero), high);
    // The lanes are at most 255 here, so packing only narrows them and never saturates.
    return _mm_packus_epi16(mixedLow, mixedHigh);
}

// x / 255 rounded down in each 32-bit lane (x <= 255 * 255).
__m128i DivideFourBy255(__m128i x) {
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_set1_epi32(1)), _mm_srli_epi32(x, 8)), 8);
}
#endif

#if defined(VOLLEY_PIXEL_ROWS_AVX2)
// Eight pixels at a time, on processors that have AVX2; the same arithmetic as the SSE2 path.
// The vectors never cross a call that isn't inlined, so the calling convention doesn't matter.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

#define VOLLEY_AVX2 __attribute__((target("avx2"), always_inline)) inline

VOLLEY_AVX2 __m256i MixedTwoAvx2(__m256i destination, __m256i source, __m256i alpha) {
    // Works on four pixels, two in each 128-bit half, with the bounds of MixedTwo.
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), alpha);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(destination, keep), _mm256_mullo_epi16(source, alpha)), 8);
}

VOLLEY_AVX2 __m256i MixedEight(__m256i destination, __m256i source, __m256i alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i solid = _mm256_or_si256(source, _mm256_set1_epi32(int(OPAQUE)));
    // AVX2 unpacks, shuffles and packs within each 128-bit half, so low holds pixels 0, 1, 4 and 5
    // and high holds 2, 3, 6 and 7. As the alphas are spread the same way, each meets its own
    // pixel, and the final pack restores the order.
    const __m256i twice = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
    const __m256i low = _mm256_shuffle_epi32(twice, _MM_SHUFFLE(1, 1, 0, 0));
    const __m256i high = _mm256_shuffle_epi32(twice, _MM_SHUFFLE(3, 3, 2, 2));
    return _mm256_packus_epi16(
        MixedTwoAvx2(_mm256_unpacklo_epi8(destination, zero), _mm256_unpacklo_epi8(solid, zero), low),
        MixedTwoAvx2(_mm256_unpackhi_epi8(destination, zero), _mm256_unpackhi_epi8(solid, zero), high));
}

// Blends the first count - count % 8 pixels; returns how many it did.
__attribute__((target("avx2"))) int BlendEight(uint32_t* row, const uint32_t* source, int count,
                                               uint32_t alpha) {
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
    const __m256i modulation = _mm256_set1_epi32(int(alpha));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        __m256i a = _mm256_srli_epi32(s, 24);
        if (alpha != 255) {
            // Each 32-bit lane holds its alpha in the low 16 bits and zero above, so the pairwise
            // sum is just the one product. The steps after it are DivideBy255 in 32-bit lanes.
            const __m256i x = _mm256_madd_epi16(a, modulation);
            a = _mm256_srli_epi32(
                _mm256_add_epi32(_mm256_add_epi32(x, _mm256_set1_epi32(1)), _mm256_srli_epi32(x, 8)), 8);
        }
        // Eight clear pixels leave the row unread and unwritten.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
        const __m256i isOpaque = _mm256_cmpeq_epi32(a, opaque);
        auto* at = reinterpret_cast<__m256i*>(row + i);
        if (_mm256_movemask_epi8(isOpaque) == -1) {
            _mm256_storeu_si256(at, s);
            continue;
        }
        const __m256i mixed = MixedEight(_mm256_loadu_si256(at), s, a);
        // Opaque pixels must come from the source itself: mixing 255 over 0 at alpha 255 would
        // give 65025 >> 8 = 254. Clear pixels need no such choice, since d * 256 >> 8 is d.
        _mm256_storeu_si256(at, _mm256_blendv_epi8(mixed, s, isOpaque));
    }
    return i;
}

// x / 255 rounded down in each 16-bit lane, for x <= 255 * 255.
VOLLEY_AVX2 __m256i DivideSixteenBy255(__m256i x) {
    // The largest sum, 65025 + 1 + 254 = 65280, still fits an unsigned 16-bit lane.
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Multiplies the first count - count % 8 pixels by the colour and returns how many it did, leaving
// the rest to the caller.
__attribute__((target("avx2"))) int ModulateEight(uint32_t* row, int count, uint32_t color) {
    const __m256i zero = _mm256_setzero_si256();
    // Every pixel of the vector is the same colour, so the low unpacking serves for the high
    // pixels too.
    const __m256i factors = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(color)), zero);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + i);
        const __m256i p = _mm256_loadu_si256(at);
        const __m256i low = DivideSixteenBy255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), factors));
        const __m256i high = DivideSixteenBy255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), factors));
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    return i;
}

// Expects an alpha from 1 to 254, as BlendFill handles the ends itself, and returns how many
// pixels it did, a multiple of 8.
__attribute__((target("avx2"))) int BlendFillEight(uint32_t* row, int count, uint32_t color, uint32_t alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i colour = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(color | OPAQUE)), zero);
    const __m256i keep = _mm256_set1_epi16(short(256 - alpha));
    // The colour's share is worked out once, leaving one multiplication per channel in the loop.
    const __m256i added = _mm256_mullo_epi16(colour, _mm256_set1_epi16(short(alpha)));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + i);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i low = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), added), 8);
        const __m256i high = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), added), 8);
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    return i;
}
#pragma GCC diagnostic pop
#endif

}  // namespace

uint32_t PixelRows::BlendPixel(uint32_t destination, uint32_t source, uint32_t alpha) {
    // The division is exact for alpha 255 (a * 255 / 255 is a), so skipping it changes nothing.
    // Both alphas at 128 give 16384 / 255, rounded down to 64.
    const uint32_t a = alpha == 255 ? AlphaOf(source) : DivideBy255(AlphaOf(source) * alpha);
    if (a == 0) return destination;
    // The combined alpha is 255 only when both factors are, so the copied pixel is itself opaque.
    if (a == 255) return source;
    return Mixed(destination, source, a);
}

uint32_t PixelRows::ModulatePixel(uint32_t pixel, uint32_t color) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= DivideBy255(((pixel >> shift) & 0xFF) * ((color >> shift) & 0xFF)) << shift;
    return result;
}

void PixelRows::Modulate(uint32_t* row, int count, uint32_t color) {
    int i = 0;
#if defined(VOLLEY_PIXEL_ROWS_AVX2)
    // Modulate has no SSE2 loop: without AVX2, i stays 0 and the loop below does the whole row.
    if (HasAvx2()) i = ModulateEight(row, count, color);
#endif
    for (; i < count; ++i) row[i] = ModulatePixel(row[i], color);
}

void PixelRows::Fill(uint32_t* row, int count, uint32_t color) {
    // A negative count is taken as zero, as it would otherwise put the end before the start.
    std::fill(row, row + std::max(count, 0), color);
}

void PixelRows::BlendFill(uint32_t* row, int count, uint32_t color) {
    const uint32_t alpha = AlphaOf(color);
    if (alpha == 0) return;
    // Mixed would darken an opaque fill, turning 255 over 0 into 254, so it is written directly.
    if (alpha == 255) return Fill(row, count, color);
    int i = 0;
#if defined(VOLLEY_PIXEL_ROWS_AVX2)
    if (HasAvx2()) i = BlendFillEight(row, count, color, alpha);
#endif
#if defined(__SSE2__)
    // d * (256 - a) + c * a: the second term is the same for every pixel.
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(color | OPAQUE)), zero);
    const __m128i alphas = _mm_set1_epi16(short(alpha)), keep = _mm_set1_epi16(short(256 - alpha));
    const __m128i added = _mm_mullo_epi16(colour, alphas);
    // Goes on where the AVX2 part stopped. A row of 15 pixels is done as 8, then 4, then 3 singly.
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), added), 8);
        const __m128i high =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), added), 8);
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) row[i] = Mixed(row[i], color, alpha);
}

void PixelRows::AddFill(uint32_t* row, int count, uint32_t color) {
    const uint32_t alpha = AlphaOf(color);
    if (alpha == 0) return;
    // Alpha 255 needs no case of its own here, as Added divides by 255 and so adds the full
    // colour.
    for (int i = 0; i < count; ++i) row[i] = Added(row[i], color, alpha);
}

void PixelRows::Blend(uint32_t* row, const uint32_t* source, int count, uint32_t alpha) {
    if (alpha == 0) return;
    int i = 0;
#if defined(VOLLEY_PIXEL_ROWS_AVX2)
    if (HasAvx2()) i = BlendEight(row, source, count, alpha);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255),
                  modulation = _mm_set1_epi32(int(alpha));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i a = _mm_srli_epi32(s, 24);
        // Scales the pixels' alphas by the row's. From here on, a decides what is skipped, copied
        // or mixed, just as in BlendPixel.
        if (alpha != 255) a = DivideFourBy255(_mm_madd_epi16(a, modulation));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
        if (clear == 0xFFFF) continue;  // nothing to draw
        const __m128i isOpaque = _mm_cmpeq_epi32(a, opaque);
        auto* at = reinterpret_cast<__m128i*>(row + i);
        if (_mm_movemask_epi8(isOpaque) == 0xFFFF) {
            _mm_storeu_si128(at, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(at);
        // Opaque pixels are copied, as SDL does; clear ones come out as they were.
        const __m128i mixed = MixedFour(d, s, a);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(isOpaque, s), _mm_andnot_si128(isOpaque, mixed)));
    }
#endif
    for (; i < count; ++i) row[i] = BlendPixel(row[i], source[i], alpha);
}

void PixelRows::Add(uint32_t* row, const uint32_t* source, int count, uint32_t alpha) {
    if (alpha == 0) return;
    for (int i = 0; i < count; ++i) {
        // A faint pixel can round down to nothing: 1 * 128 / 255 is 0, and the row is left alone.
        const uint32_t a = DivideBy255(AlphaOf(source[i]) * alpha);
        if (a != 0) row[i] = Added(row[i], source[i], a);
    }
}

void PixelRows::Prefetch(const uint32_t* row, int count, bool forWriting) {
    // Starting at the line's boundary catches a short run that crosses into the next line. Eight
    // bytes starting 60 bytes into a line touch two lines, but stepping 64 bytes from the row
    // itself would ask for only the first.
    const auto first = reinterpret_cast<uintptr_t>(row) & ~uintptr_t(PIXELS_PER_CACHE_LINE * 4 - 1);
    const auto end = reinterpret_cast<uintptr_t>(row + std::max(count, 0));
    for (uintptr_t at = first; at < end; at += PIXELS_PER_CACHE_LINE * 4) {
        if (forWriting) {
            __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
        } else {
            __builtin_prefetch(reinterpret_cast<const void*>(at));
        }
    }
}

}  // namespace engine
