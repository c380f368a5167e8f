#include "engine/platform/sdl/renderer/ScaledRows.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/sdl/renderer/CpuFeatures.h"
#include "engine/platform/sdl/renderer/PixelRows.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VOLLEY_SCALED_ROWS_AVX2 1
#endif

namespace engine {

namespace {

constexpr uint32_t LOW_CHANNELS = 0x00FF00FF;  // red and blue of ARGB8888; alpha and green above
// As each source row is mixed across, the one this many rows on is asked of the caches.
constexpr int PREFETCH_ROWS_AHEAD = 2;

struct Sample {
    int first;
    int second;
    uint32_t weight;
};

// Where pixel `at` of an axis `size` long samples a source `sourceSize` long: pixel centres
// aligned ((at + 0.5) * in / out - 0.5, in 1/65536 of a source pixel), clamped at the edges.
Sample SampleAt(int sourceSize, int size, int at, bool flip) {
    if (flip) at = size - 1 - at;
    const int64_t position = (int64_t(2 * at + 1) * sourceSize * 65536) / (2 * int64_t(size)) - 32768;
    const int64_t clamped = std::clamp<int64_t>(position, 0, int64_t(sourceSize - 1) * 65536);
    const int first = int(clamped >> 16);
    return {first, std::min(first + 1, sourceSize - 1), uint32_t((clamped >> 8) & 0xFF)};
}

// Each channel a * (256 - weight) + b * weight, over 256; two channels at a time, each lane 16
// bits, so the weighted sums never spill into the next.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t low =
        (((a & LOW_CHANNELS) * (256 - weight) + (b & LOW_CHANNELS) * weight) >> 8) & LOW_CHANNELS;
    const uint32_t high =
        ((((a >> 8) & LOW_CHANNELS) * (256 - weight) + ((b >> 8) & LOW_CHANNELS) * weight) >> 8) &
        LOW_CHANNELS;
    return low | (high << 8);
}

#if defined(VOLLEY_SCALED_ROWS_AVX2)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

#define VOLLEY_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Mix of eight pixels; `low` and `high` hold each pixel's weight in all four 16-bit lanes of
// its channels, for the pixels that unpacking the low and the high bytes of each half gives.
VOLLEY_AVX2 __m256i MixEight(__m256i a, __m256i b, __m256i low, __m256i high) {
    const __m256i zero = _mm256_setzero_si256(), whole = _mm256_set1_epi16(256);
    const __m256i mixedLow = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_sub_epi16(whole, low)),
                         _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, zero), low)),
        8);
    const __m256i mixedHigh = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_sub_epi16(whole, high)),
                         _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, zero), high)),
        8);
    return _mm256_packus_epi16(mixedLow, mixedHigh);
}

// Mixes the first count - count % 8 columns of `row` by the blocks made for them; returns how
// many it did.
__attribute__((target("avx2"))) int AcrossEight(const uint32_t* row, const ScaledRows::Block* blocks,
                                                uint32_t* out, int count) {
    const auto* base = reinterpret_cast<const int*>(row);
    const __m256i seven = _mm256_set1_epi32(7);
    int i = 0;
    for (; i + 8 <= count; i += 8, ++blocks) {
        const __m256i at = _mm256_load_si256(reinterpret_cast<const __m256i*>(blocks->at));
        const __m256i next = _mm256_load_si256(reinterpret_cast<const __m256i*>(blocks->next));
        __m256i a, b;
        if (blocks->reach == ScaledRows::Reach::Eight) {
            const __m256i near = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + blocks->start));
            a = _mm256_permutevar8x32_epi32(near, at);
            b = _mm256_permutevar8x32_epi32(near, next);
        } else if (blocks->reach == ScaledRows::Reach::Sixteen) {
            const __m256i near = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + blocks->start));
            const __m256i far = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + blocks->start + 8));
            // permutevar8x32 reads the low three bits of each index: 8 and up pick from `far`.
            a = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(near, at),
                                   _mm256_permutevar8x32_epi32(far, at), _mm256_cmpgt_epi32(at, seven));
            b = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(near, next),
                                   _mm256_permutevar8x32_epi32(far, next), _mm256_cmpgt_epi32(next, seven));
        } else {
            a = _mm256_i32gather_epi32(base, at, 4);
            b = _mm256_i32gather_epi32(base, next, 4);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            MixEight(a, b, _mm256_load_si256(reinterpret_cast<const __m256i*>(blocks->low)),
                                     _mm256_load_si256(reinterpret_cast<const __m256i*>(blocks->high))));
    }
    return i;
}

__attribute__((target("avx2"))) int DownEight(const uint32_t* upper, const uint32_t* lower, uint32_t weight,
                                              uint32_t* out, int count) {
    const __m256i w = _mm256_set1_epi16(short(weight));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), MixEight(a, b, w, w));
    }
    return i;
}

#pragma GCC diagnostic pop
#endif

}  // namespace

void ScaledRows::Start(const SDL_Surface& source, const ScaledCopies::Key& key) {
    source_ = &source;
    key_ = key;
    tinted_ = (key.red & key.green & key.blue) != 255;
    const size_t width = size_t(std::max(key.windowWidth, 0));
    firstColumn_.resize(width);
    secondColumn_.resize(width);
    columnWeight_.resize(width);
    for (size_t x = 0; x < width; ++x) {
        const Sample sample = SampleAt(key.sourceWidth, key.width, key.windowX + int(x), key.flipX);
        // Columns count from the source's left, so a row's pixels are gathered from its start.
        firstColumn_[x] = key.sourceX + sample.first;
        secondColumn_[x] = key.sourceX + sample.second;
        columnWeight_[x] = sample.weight;
    }
    for (int i = 0; i < 2; ++i) {
        across_[i].resize(width);
        acrossRow_[i] = -1;
    }
    MakeBlocks();
}

void ScaledRows::MakeBlocks() {
    blocks_.resize(firstColumn_.size() / 8);
    for (size_t b = 0; b < blocks_.size(); ++b) {
        Block& block = blocks_[b];
        const size_t x = b * 8;
        // Columns run one way (or the other, mirrored), so the ends of the block bound them.
        const int lowest = std::min(firstColumn_[x], firstColumn_[x + 7]);
        const int highest = std::max(secondColumn_[x], secondColumn_[x + 7]);
        // Where the eight columns sample few neighbouring source pixels (the image at more than
        // half its size) these are loaded and picked out in registers; elsewhere gathered.
        block.reach = highest - lowest < 8 && lowest + 8 <= source_->w     ? Reach::Eight
                      : highest - lowest < 16 && lowest + 16 <= source_->w ? Reach::Sixteen
                                                                           : Reach::Gathered;
        block.start = block.reach == Reach::Gathered ? 0 : lowest;
        for (size_t i = 0; i < 8; ++i) {
            block.at[i] = firstColumn_[x + i] - block.start;
            block.next[i] = secondColumn_[x + i] - block.start;
        }
        // Each column's weight in the four 16-bit lanes of its channels, for the columns that
        // unpacking the low and the high bytes of each half of the register gives.
        for (size_t half = 0; half < 2; ++half) {
            for (size_t lane = 0; lane < 4; ++lane) {
                const uint32_t low = columnWeight_[x + half * 4 + lane / 2];
                const uint32_t high = columnWeight_[x + half * 4 + 2 + lane / 2];
                block.low[half * 4 + lane] = low | low << 16;
                block.high[half * 4 + lane] = high | high << 16;
            }
        }
    }
}

const uint32_t* ScaledRows::Across(int sourceY, int keep) {
    for (int i = 0; i < 2; ++i) {
        if (acrossRow_[i] == sourceY) return across_[i].data();
    }
    const int slot = acrossRow_[0] == keep ? 1 : 0;
    acrossRow_[slot] = sourceY;
    uint32_t* out = across_[slot].data();
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source_->pixels) +
                                          size_t(key_.sourceY + sourceY) * size_t(source_->pitch));
    const int count = width();
    int x = 0;
#if defined(VOLLEY_SCALED_ROWS_AVX2)
    if (HasAvx2()) x = AcrossEight(row, blocks_.data(), out, count);
#endif
    for (; x < count; ++x) {
        const size_t i = size_t(x);
        out[x] = Mix(row[firstColumn_[i]], row[secondColumn_[i]], columnWeight_[i]);
    }
    Prefetch(sourceY + (key_.flipY ? -PREFETCH_ROWS_AHEAD : PREFETCH_ROWS_AHEAD));
    return out;
}

void ScaledRows::Prefetch(int sourceY) const {
    if (sourceY < 0 || sourceY >= key_.sourceHeight || firstColumn_.empty()) return;
    const int first = std::min(firstColumn_.front(), firstColumn_.back());
    const int last = std::max(secondColumn_.front(), secondColumn_.back());
    PixelRows::Prefetch(
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source_->pixels) +
                                          size_t(key_.sourceY + sourceY) * size_t(source_->pitch)) +
            first,
        last + 1 - first);
}

void ScaledRows::Row(int y, uint32_t* out) {
    const Sample sample = SampleAt(key_.sourceHeight, key_.height, key_.windowY + y, key_.flipY);
    const int count = width();
    const uint32_t* upper = Across(sample.first, sample.second);
    if (sample.weight == 0 || sample.second == sample.first) {
        // The mix with a weight of 0, or of a row with itself, is that row.
        std::copy(upper, upper + count, out);
    } else {
        const uint32_t* lower = Across(sample.second, sample.first);
        int x = 0;
#if defined(VOLLEY_SCALED_ROWS_AVX2)
        if (HasAvx2()) x = DownEight(upper, lower, sample.weight, out, count);
#endif
        for (; x < count; ++x) out[x] = Mix(upper[x], lower[x], sample.weight);
    }
    if (tinted_)
        PixelRows::Modulate(out, count,
                            0xFF000000u | uint32_t(key_.red) << 16 | uint32_t(key_.green) << 8 | key_.blue);
}

}  // namespace engine
