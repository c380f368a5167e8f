#pragma once
// The rows of a part of an image scaled to a size on screen (bilinear, pixel centres aligned,
// clamped at the source's edges), mirrored and tinted, made one row at a time: the software
// painter draws an image whose size changes every frame straight from its source with them, and
// a kept scaled copy is made of them too, so both show the same pixels. Each source row is mixed
// across once and kept while the next rows of the window still use it; then each row is the mix
// of two of those. Eight pixels at a time where the processor has AVX2, with the same results,
// from what each block of eight columns needs made ready at the start.

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/renderer/ScaledCopies.h"

struct SDL_Surface;

namespace engine {

class ScaledRows {
public:
    // Starts on the window of `key` in `source` (ARGB8888, left to the caller, which keeps it
    // until the rows are made); the buffers of the previous start are reused.
    void Start(const SDL_Surface& source, const ScaledCopies::Key& key);
    // Row `y` of the window (0 at its top) into `out`, the window's width in pixels.
    void Row(int y, uint32_t* out);

    int width() const { return int(firstColumn_.size()); }

    // How eight neighbouring columns of the window find their source pixels: within eight
    // pixels from `start` (one load), within sixteen (two), or gathered one by one.
    enum class Reach : uint8_t { Eight, Sixteen, Gathered };
    // Eight columns of the window, all a row mixed across needs of them made ready once: the
    // two source pixels of each (from `start`) and its weight spread as the mix takes it.
    struct alignas(32) Block {
        int32_t at[8];
        int32_t next[8];
        uint32_t low[8];
        uint32_t high[8];
        int32_t start;
        Reach reach;
    };

private:
    void MakeBlocks();
    // Asks the caches for the part of source row `sourceY` (of the window's) the columns read.
    void Prefetch(int sourceY) const;

    // Source row `sourceY` mixed across at the window's columns: one of the two kept, or made in
    // the place of the one that isn't `keep`.
    const uint32_t* Across(int sourceY, int keep);

    const SDL_Surface* source_ = nullptr;
    ScaledCopies::Key key_;
    bool tinted_ = false;
    // Per column of the window: the nearer source pixel, the one after it, and the weight of that
    // one in 1/256.
    std::vector<int32_t> firstColumn_, secondColumn_;
    std::vector<uint32_t> columnWeight_;
    std::vector<Block> blocks_;  // the columns eight at a time, the last count % 8 left out
    // Two source rows mixed across, and which rows they are (-1: none yet).
    std::vector<uint32_t> across_[2];
    int acrossRow_[2] = {-1, -1};
};

}  // namespace engine
