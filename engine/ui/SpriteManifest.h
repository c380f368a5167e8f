#pragma once
// The list of shipped sprites, assets/sprites/sprites.json, written by the art generator:
//     { "panel": { "size": [128, 128], "border": [left, bottom, right, top] }, ... }
// (border optional, pixels). Registering it tells the user interface every sprite's size and
// slicing border, headless too; the backend then loads sprites/NAME.png for each.

#include <string>

namespace engine {

class SpriteRegistry;

class SpriteManifest {
public:
    // Registers every listed sprite; the number registered (0 with a warning when the list is
    // missing or unreadable; bad entries are skipped with a warning).
    static int RegisterAll(SpriteRegistry& registry, const std::string& assetsFolder);
    // The same for the shipped assets folder.
    static int RegisterShippedSprites(SpriteRegistry& registry);
};

}  // namespace engine
