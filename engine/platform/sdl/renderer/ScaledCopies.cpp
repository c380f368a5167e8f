/*
 * Keeps images resampled to their drawn size, mirrored and tinted, so that repeated draws can
 * reuse them. Get looks a key up and moves it to the front of the use list; on a miss it evicts
 * the least recently used copies to fit the byte budget, then has Make build the new one. The map
 * owns the surfaces and the list holds their order, so the two must change together. A returned
 * surface stays owned here and may be freed by a later miss.
 */
#include "engine/platform/sdl/renderer/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/platform/sdl/renderer/SpriteImage.h"

namespace engine {

namespace {

constexpr uint32_t LOW_CHANNELS = 0x00FF00FF;  // red and blue of ARGB8888; alpha and green above

// Where each pixel of one axis of the copy samples the source: the nearer source pixel, the one
// after it and the weight of that one in 1/256, pixel centres aligned ((i + 0.5) * in / out - 0.5),
// clamped at the edges.
struct Sample {
    int first;
    int second;
    uint32_t weight;
};

// `size` is the whole scaled axis and the window is the stretch of it to make; `sourceSize` and
// `size` must be at least 1. Scaling 2 pixels to 4, pixel 1 lies at 1.5 * 2 / 4 - 0.5 = 0.25, so
// it takes source pixel 0 with weight 64 towards pixel 1.
std::vector<Sample> Samples(int sourceSize, int size, int windowStart, int windowSize, bool flip) {
    std::vector<Sample> samples(size_t(std::max(windowSize, 0)));
    for (int i = 0; i < windowSize; ++i) {
        int at = windowStart + i;
        // Mirroring is over the whole axis, not the window, so a partial window shows the right
        // piece: with size 10, window pixel 2 samples as pixel 7.
        if (flip) at = size - 1 - at;
        // In 1/65536 of a source pixel.
        const int64_t position = (int64_t(2 * at + 1) * sourceSize * 65536) / (2 * int64_t(size)) - 32768;
        // Outer pixels can fall before the first centre or past the last; clamping repeats the
        // edge pixel instead of reading outside the source part.
        const int64_t clamped = std::clamp<int64_t>(position, 0, int64_t(sourceSize - 1) * 65536);
        const int first = int(clamped >> 16);
        samples[size_t(i)] = {first, std::min(first + 1, sourceSize - 1), uint32_t((clamped >> 8) & 0xFF)};
    }
    return samples;
}

// Two channels at a time: each lane is 16 bits, so the weighted sums never spill into the next.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t low =
        (((a & LOW_CHANNELS) * (256 - weight) + (b & LOW_CHANNELS) * weight) >> 8) & LOW_CHANNELS;
    const uint32_t high =
        ((((a >> 8) & LOW_CHANNELS) * (256 - weight) + ((b >> 8) & LOW_CHANNELS) * weight) >> 8) &
        LOW_CHANNELS;
    return low | (high << 8);
}

// As SDL's colour modulation: each colour channel times the tint's, over 255.
uint32_t Tinted(uint32_t pixel, uint32_t red, uint32_t green, uint32_t blue) {
    const uint32_t r = ((pixel >> 16) & 0xFF) * red / 255;
    const uint32_t g = ((pixel >> 8) & 0xFF) * green / 255;
    const uint32_t b = (pixel & 0xFF) * blue / 255;
    return (pixel & 0xFF000000) | (r << 16) | (g << 8) | b;
}

}  // namespace

// Equal keys must hash alike, so only key fields go in. The two flips share one number as separate
// bits, and the colours are packed into another.
size_t ScaledCopies::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<uint64_t>()(key.image);
    const int parts[] = {key.sourceX,
                         key.sourceY,
                         key.sourceWidth,
                         key.sourceHeight,
                         key.width,
                         key.height,
                         key.windowX,
                         key.windowY,
                         key.windowWidth,
                         key.windowHeight,
                         int(key.flipX) | int(key.flipY) << 1,
                         key.red << 16 | key.green << 8 | key.blue};
    for (int part : parts) hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

ScaledCopies::ScaledCopies(size_t budgetBytes) : budget_(budgetBytes) {}

ScaledCopies::~ScaledCopies() {
    for (auto& [key, entry] : entries_) SDL_FreeSurface(entry.pixels);
}

SDL_Surface* ScaledCopies::Make(const SDL_Surface& source, const Key& key) {
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, key.windowWidth, key.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    const std::vector<Sample> columns =
        Samples(key.sourceWidth, key.width, key.windowX, key.windowWidth, key.flipX);
    const std::vector<Sample> rows =
        Samples(key.sourceHeight, key.height, key.windowY, key.windowHeight, key.flipY);
    // The AND of three channels in 0..255 is 255 only when each of them is 255, so a white tint
    // skips the extra work.
    const bool tinted = (key.red & key.green & key.blue) != 255;
    const auto sourceRow = [&](int y) {
        // The row offset is in bytes, because the pitch may include padding; sourceX is added
        // after the cast, in whole pixels. Sample positions count from this corner, so neighbours
        // outside the source part don't bleed in.
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                                 size_t(key.sourceY + y) * size_t(source.pitch)) +
               key.sourceX;
    };
    for (size_t y = 0; y < rows.size(); ++y) {
        const uint32_t* top = sourceRow(rows[y].first);
        const uint32_t* bottom = sourceRow(rows[y].second);
        const uint32_t down = rows[y].weight;
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + y * size_t(copy->pitch));
        for (size_t x = 0; x < columns.size(); ++x) {
            const Sample& column = columns[x];
            // Bilinear: mix along the upper and lower rows first, then between the two results.
            const uint32_t upper = Mix(top[column.first], top[column.second], column.weight);
            const uint32_t lower = Mix(bottom[column.first], bottom[column.second], column.weight);
            const uint32_t pixel = Mix(upper, lower, down);
            out[x] = tinted ? Tinted(pixel, key.red, key.green, key.blue) : pixel;
        }
    }
    return copy;
}

const SDL_Surface* ScaledCopies::Get(const SpriteImage& image, const Key& key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the list node itself, so the iterator stored in the entry stays valid. A
        // hit doesn't look at `image`; the key alone must identify its pixels.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.pixels;
    }
    if (!image.pixels || key.windowWidth <= 0 || key.windowHeight <= 0) return nullptr;
    const size_t bytes = size_t(key.windowWidth) * size_t(key.windowHeight) * 4;
    // Room is made before the copy is, so old and new don't exceed the budget together. If Make
    // then fails, nothing is recorded and the next Get tries again.
    Evict(bytes);
    SDL_Surface* pixels = Make(*image.pixels, key);
    if (!pixels) return nullptr;
    // The key goes into the list first because the entry stores its position there.
    uses_.push_front(key);
    entries_.emplace(key, Entry{pixels, bytes, uses_.begin()});
    bytes_ += bytes;
    return pixels;
}

void ScaledCopies::Evict(size_t room) {
    // With a budget of 100, two copies of 40 and room for 30 wanted, 110 is too much, so the older
    // goes and 70 remain. An empty list ends the loop, so a copy larger than the whole budget is
    // still kept, on its own.
    while (!uses_.empty() && bytes_ + room > budget_) {
        const auto it = entries_.find(uses_.back());
        bytes_ -= it->second.bytes;
        SDL_FreeSurface(it->second.pixels);
        entries_.erase(it);
        uses_.pop_back();
    }
}

}  // namespace engine
