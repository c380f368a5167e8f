/*
 * Rasterises one triangle at a time, row by row, into 32-bit pixels. Fill sorts the corners from
 * top to bottom, works out how texture position and colour change per pixel, then finds the
 * covered span of each row within the allowed area. An untextured single colour goes straight to
 * the target; anything else is built in a reused span buffer, first texels or white, then tinted,
 * then blended onto the row. Texels are fetched eight at a time where the processor has AVX2, with
 * a plain loop for the remainder.
 */
#include "engine/platform/sdl/renderer/TriangleFiller.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/renderer/CpuFeatures.h"
#include "engine/platform/sdl/renderer/PixelRows.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VOLLEY_TRIANGLE_FILLER_AVX2 1
#endif

namespace engine {

namespace {

constexpr int ATTRIBUTES = 6;  // u, v, r, g, b, a

// Where the edge from `p` to `q` (p first in the triangle's order) crosses the row centre `y`.
// Two triangles walk a shared edge from the same end, so they find the same x to the bit.
float EdgeX(const TriangleFiller::Vertex& p, const TriangleFiller::Vertex& q, float y) {
    // Needs q strictly below p, or it divides by zero. Fill asks only for rows whose centre is at
    // or below the upper end and above the lower end, which rules out level edges.
    return p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
}

bool Before(const TriangleFiller::Vertex* a, const TriangleFiller::Vertex* b) {
    // Breaking ties by x makes the order depend on position alone, not on how the caller lists the
    // corners; the shared-edge match relies on that.
    return a->y < b->y || (a->y == b->y && a->x < b->x);
}

uint32_t Channel(float value) {
    // Rounds to nearest after clamping, so 127.5 gives 128 and 255 stays 255, within the 8 bits
    // its callers shift it into.
    return uint32_t(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

#if defined(VOLLEY_TRIANGLE_FILLER_AVX2)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// The nearest texels of the first count - count % 8 pixels of a span, eight at a time, as the
// loop of one at a time finds them; returns how many it did.
__attribute__((target("avx2"))) int TexelsEight(const uint32_t* texels, int stride, int lastX, int lastY,
                                                int32_t u, int32_t v, int32_t du, int32_t dv, uint32_t* out,
                                                int count) {
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // The lanes start at u, u + du and so on up to u + 7 * du; each round then moves all of them
    // on by eight steps.
    __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(du)));
    __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(dv)));
    const __m256i eightU = _mm256_set1_epi32(du * 8), eightV = _mm256_set1_epi32(dv * 8);
    const __m256i zero = _mm256_setzero_si256(), maxX = _mm256_set1_epi32(lastX),
                  maxY = _mm256_set1_epi32(lastY);
    const __m256i rows = _mm256_set1_epi32(stride);
    const auto* base = reinterpret_cast<const int*>(texels);
    int x = 0;
    // Stops before a partial group, so nothing is written past the span: a count of 21 does 16 and
    // leaves 5 to the caller.
    for (; x + 8 <= count; x += 8) {
        const __m256i tx = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(us, 16), zero), maxX);
        const __m256i ty = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(vs, 16), zero), maxY);
        // The stride is in texels, not bytes, because the gather scales each index by 4.
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(ty, rows), tx);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_i32gather_epi32(base, at, 4));
        us = _mm256_add_epi32(us, eightU);
        vs = _mm256_add_epi32(vs, eightV);
    }
    return x;
}
#pragma GCC diagnostic pop
#endif

}  // namespace

void TriangleFiller::Fill(SDL_Surface& target, const Area& area, const Vertex& a, const Vertex& b,
                          const Vertex& c, const SDL_Surface* texture, bool additive) {
    const Vertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, Before);
    const Vertex &top = *v[0], &middle = *v[1], &bottom = *v[2];
    // Twice the signed area. Its sign depends on which side the middle corner lies, and dividing
    // the steps by it cancels that out.
    const float det = (middle.x - top.x) * (bottom.y - top.y) - (bottom.x - top.x) * (middle.y - top.y);
    if (!(std::fabs(det) > 1e-6f)) return;  // no area (or not a number)

    // Each attribute as a plane over the screen: its value at the top vertex and its steps.
    const float values[3][ATTRIBUTES] = {{top.u, top.v, top.r, top.g, top.b, top.a},
                                         {middle.u, middle.v, middle.r, middle.g, middle.b, middle.a},
                                         {bottom.u, bottom.v, bottom.r, bottom.g, bottom.b, bottom.a}};
    float stepX[ATTRIBUTES], stepY[ATTRIBUTES];
    bool flat = true;  // one colour throughout
    for (int i = 0; i < ATTRIBUTES; ++i) {
        const float d1 = values[1][i] - values[0][i], d2 = values[2][i] - values[0][i];
        // Solves for the change per pixel from the differences at the other two corners. With
        // corners (0,0), (10,0) and (0,10) det is 100, and an attribute that is 10 higher at the
        // second corner steps by 10 * 10 / 100 = 1 in x and 0 in y.
        stepX[i] = (d1 * (bottom.y - top.y) - d2 * (middle.y - top.y)) / det;
        stepY[i] = (d2 * (middle.x - top.x) - d1 * (bottom.x - top.x)) / det;
        // Texture positions, indices 0 and 1, may vary without making the colour vary.
        if (i >= 2 && (d1 != 0.0f || d2 != 0.0f)) flat = false;
    }
    const uint32_t red = Channel(top.r), green = Channel(top.g), blue = Channel(top.b),
                   alpha = Channel(top.a);
    // No channel exceeds 255, so the AND equals 255 only if all four do; such a tint would change
    // nothing and is skipped later.
    const bool plain = flat && (red & green & blue & alpha) == 255;
    if (flat && alpha == 0 && !texture) return;

    // The first row whose centre is at or below the corner. Corners at 2.5 and 4.5 give rows 2 and
    // 3: a centre exactly on the top is in, one exactly on the bottom is out. The columns below
    // use the same rule.
    const int rowBegin = std::max(area.y0, int(std::ceil(top.y - 0.5f)));
    const int rowEnd = std::min(area.y1, int(std::ceil(bottom.y - 0.5f)));
    for (int y = rowBegin; y < rowEnd; ++y) {
        const float centreY = float(y) + 0.5f;
        const float across = EdgeX(top, bottom, centreY);
        // The long edge bounds every row, while the other side changes edge at the middle corner.
        // That corner may lie left or right, hence the min and max that follow.
        const float side = centreY < middle.y ? EdgeX(top, middle, centreY) : EdgeX(middle, bottom, centreY);
        const int x0 = std::max(area.x0, int(std::ceil(std::min(across, side) - 0.5f)));
        const int x1 = std::min(area.x1, int(std::ceil(std::max(across, side) - 0.5f)));
        if (x0 >= x1) continue;
        const int count = x1 - x0;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) + y * target.pitch) + x0;

        // Worked out afresh at the centre of each row's first pixel, so rounding from stepping
        // doesn't build up from row to row.
        float at[ATTRIBUTES];
        for (int i = 0; i < ATTRIBUTES; ++i)
            at[i] = values[0][i] + (float(x0) + 0.5f - top.x) * stepX[i] + (centreY - top.y) * stepY[i];
        if (!texture && flat) {
            const uint32_t colour = alpha << 24 | red << 16 | green << 8 | blue;
            if (additive) {
                PixelRows::AddFill(row, count, colour);
            } else {
                PixelRows::BlendFill(row, count, colour);
            }
            continue;
        }
        // Kept between calls, so the buffer's memory is reused rather than allocated for each row.
        span_.resize(size_t(count));
        uint32_t* out = span_.data();
        if (texture) {
            // Texel positions in 1/65536 of a texel; the shift rounds down, below zero too.
            int32_t u = int32_t(at[0] * 65536.0f), v = int32_t(at[1] * 65536.0f);
            // A position of 1.75 is held as 114688 and shifts down to texel 1; -0.25 is held as
            // -16384, shifts to -1 and is clamped to 0.
            const int32_t du = int32_t(stepX[0] * 65536.0f), dv = int32_t(stepX[1] * 65536.0f);
            const int lastX = texture->w - 1, lastY = texture->h - 1;
            const auto* texels = static_cast<const uint8_t*>(texture->pixels);
            int x = 0;
#if defined(VOLLEY_TRIANGLE_FILLER_AVX2)
            // The AVX2 code may run only on a processor that has it, and it indexes whole 32-bit
            // texels, so the pitch must be a multiple of 4. Otherwise x stays 0 and the loop below
            // does the full span.
            if (HasAvx2() && texture->pitch % 4 == 0) {
                x = TexelsEight(static_cast<const uint32_t*>(texture->pixels), texture->pitch / 4, lastX,
                                lastY, u, v, du, dv, out, count);
                u += du * x;
                v += dv * x;
            }
#endif
            for (; x < count; ++x, u += du, v += dv) {
                const int tx = std::clamp(u >> 16, 0, lastX), ty = std::clamp(v >> 16, 0, lastY);
                out[x] = reinterpret_cast<const uint32_t*>(texels + ty * texture->pitch)[tx];
            }
        } else {
            // White times a colour is that colour, so untextured gradients can share the tinting
            // step below.
            std::fill(out, out + count, 0xFFFFFFFFu);
        }
        if (flat && !plain) {
            PixelRows::Modulate(out, count, alpha << 24 | red << 16 | green << 8 | blue);
        } else if (!flat) {
            // Colour is stepped as floats and rounded per pixel, so changes of less than one level
            // per pixel still add up across the span.
            float r = at[2], g = at[3], b = at[4], a = at[5];
            for (int x = 0; x < count; ++x, r += stepX[2], g += stepX[3], b += stepX[4], a += stepX[5])
                out[x] = PixelRows::ModulatePixel(
                    out[x], Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b));
        }
        if (additive) {
            PixelRows::Add(row, span_.data(), count, 255);
        } else {
            PixelRows::Blend(row, span_.data(), count, 255);
        }
    }
}

}  // namespace engine
