/*
 * Keeps ready-made scaled images under a memory budget, so that an image drawn the same way again
 * needs no resampling. Pays tells whether a key is worth a copy, Get finds or makes it, and
 * EndFrame ages the records both rely on. The map holds the surfaces and the list their keys, most
 * recently drawn first; the two must change together.
 */
#include "engine/platform/sdl/renderer/ScaledCopies.h"

#include <SDL.h>

#include "engine/platform/sdl/renderer/ScaledRows.h"
#include "engine/platform/sdl/renderer/SpriteImage.h"

namespace engine {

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
    // Multiplying before each part makes the order count, so swapped width and height hash
    // differently.
    for (int part : parts) hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

ScaledCopies::ScaledCopies(size_t budgetBytes) : budget_(budgetBytes) {}

ScaledCopies::~ScaledCopies() {
    for (auto& [key, entry] : entries_) SDL_FreeSurface(entry.pixels);
}

// Returns a surface the caller must free, or null if SDL can't create one.
SDL_Surface* ScaledCopies::Make(const SDL_Surface& source, const Key& key) {
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, key.windowWidth, key.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    ScaledRows rows;
    rows.Start(source, key);
    // Rows are found by the pitch in bytes, which may be more than four times the width.
    for (int y = 0; y < key.windowHeight; ++y)
        rows.Row(y, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) +
                                                size_t(y) * size_t(copy->pitch)));
    return copy;
}

// The cache keeps ownership of the surface, and a later Get or EndFrame may free it. Null means
// there are no pixels, the window is empty or no surface could be made.
const SDL_Surface* ScaledCopies::Get(const SpriteImage& image, const Key& key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node without invalidating the iterator kept in the entry.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        // Counts a copy's bytes once per frame, however often it is drawn.
        if (it->second.frame != frame_) {
            it->second.frame = frame_;
            frameBytes_ += it->second.bytes;
        }
        return it->second.pixels;
    }
    if (!image.pixels || key.windowWidth <= 0 || key.windowHeight <= 0) return nullptr;
    const size_t bytes = size_t(key.windowWidth) * size_t(key.windowHeight) * 4;
    Evict(bytes);
    SDL_Surface* pixels = Make(*image.pixels, key);
    if (!pixels) return nullptr;
    uses_.push_front(key);
    entries_.emplace(key, Entry{pixels, bytes, uses_.begin(), frame_});
    bytes_ += bytes;
    frameBytes_ += bytes;
    return pixels;
}

bool ScaledCopies::Pays(const Key& key) {
    if (entries_.count(key)) return true;
    // Looked up before the key is inserted, or every first draw would count as a repeat.
    const bool drawnBefore = drawnBefore_.count(key) || drawnNow_.count(key);
    drawnNow_.insert(key);
    // Room is made by dropping copies of earlier frames only: none this frame draws again.
    return drawnBefore && frameBytes_ + size_t(key.windowWidth) * size_t(key.windowHeight) * 4 <= budget_;
}

void ScaledCopies::EndFrame() {
    // Copies no longer drawn give their memory back, least recently drawn first.
    while (!uses_.empty()) {
        const auto it = entries_.find(uses_.back());
        // The list is in order of last drawing, so all entries before the first recent one are
        // recent too.
        if (frame_ - it->second.frame < KEEP_UNDRAWN_FRAMES) break;
        Drop(it);
    }
    ++frame_;
    frameBytes_ = 0;
    // This frame's keys become the previous frame's, and older ones are forgotten.
    drawnBefore_.swap(drawnNow_);
    drawnNow_.clear();
}

void ScaledCopies::Evict(size_t room) {
    while (!uses_.empty() && bytes_ + room > budget_) Drop(entries_.find(uses_.back()));
}

void ScaledCopies::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    bytes_ -= it->second.bytes;
    SDL_FreeSurface(it->second.pixels);
    // The list node goes first, as its iterator is stored in the map entry.
    uses_.erase(it->second.use);
    entries_.erase(it);
}

}  // namespace engine
