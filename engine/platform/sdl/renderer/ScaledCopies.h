#pragma once
// Copies of images made ready to be drawn pixel for pixel: scaled to the size they show at on
// screen (ScaledRows), mirrored, and with a tint colour applied, so that the software painter
// only has to blend them in place. A copy pays only where an image keeps its size on screen:
// one drawn at a size it wasn't drawn at in the frame before is drawn straight from its source.
// Copies are kept while they are used, within a memory budget: when it is full, the ones drawn
// longest ago go first, and a copy not drawn for KEEP_UNDRAWN_FRAMES frames goes anyway.

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

struct SDL_Surface;

namespace engine {

struct SpriteImage;

class ScaledCopies {
public:
    // What a copy shows: a part of an image in pixels, at a size, maybe only a window of that.
    struct Key {
        uint64_t image = 0;
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
        int width = 0, height = 0;  // the whole copy's size on screen
        // The part made, within the whole copy: all of it unless the copy is very large.
        int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
        bool flipX = false, flipY = false;
        uint8_t red = 255, green = 255, blue = 255;

        friend bool operator==(const Key&, const Key&) = default;
    };

    static constexpr uint64_t KEEP_UNDRAWN_FRAMES = 120;

    explicit ScaledCopies(size_t budgetBytes);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy (ARGB8888, the window's size), made now when it isn't kept; nullptr when it can't
    // be made. Valid until the next call.
    const SDL_Surface* Get(const SpriteImage& image, const Key& key);

    // Whether keeping a copy for `key` pays: one is kept, or the key was drawn in the frame
    // before or earlier in this one and the copy fits the budget beside the copies this frame
    // drew. Notes the key as drawn.
    bool Pays(const Key& key);
    // The frame is drawn: what it drew becomes the frame before.
    void EndFrame();

    size_t budget() const { return budget_; }
    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }

    // The copy's pixels, made from `source` (ARGB8888); the caller frees them.
    static SDL_Surface* Make(const SDL_Surface& source, const Key& key);

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Surface* pixels = nullptr;
        size_t bytes = 0;
        std::list<Key>::iterator use;
        uint64_t frame = 0;  // the last drawn in
    };

    void Evict(size_t room);
    void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    size_t frameBytes_ = 0;  // of the copies drawn in this frame
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::list<Key> uses_;  // most recently drawn first
    std::unordered_set<Key, KeyHash> drawnNow_, drawnBefore_;
};

}  // namespace engine
