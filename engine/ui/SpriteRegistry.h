#pragma once
// The named images the user interface can draw. Headless it knows only names and sizes; the
// rendering backend loads the pixels from `path` and keeps its own textures by name.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Math.h"

namespace engine {

struct SpriteInfo {
    std::string name;
    Vector2Int size{0, 0};  // pixels
    // Slicing border in pixels: left, bottom, right, top (x, y, z, w).
    Vector4 border{0.0f, 0.0f, 0.0f, 0.0f};
    // Image file for the backend; may be empty for sprites the backend makes itself.
    std::string path;
};

class SpriteRegistry : public WorldSystem {
public:
    // Adds or replaces a sprite. Sizes below zero count as zero; the border is clamped into the
    // image.
    void Register(SpriteInfo info);
    void Register(std::string name, Vector2Int size, Vector4 border = {}, std::string path = {});
    void Clear();

    bool Contains(std::string_view name) const;
    // Null when unknown, without a message.
    const SpriteInfo* Find(std::string_view name) const;
    // Null when unknown; the first miss for each name logs a warning (it then draws as a plain
    // rectangle).
    const SpriteInfo* Resolve(std::string_view name);
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
