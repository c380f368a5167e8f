/*
 * Reads the JSON sprite list and hands each usable entry to the registry. A list that can't be
 * read registers nothing, while a bad entry costs only itself.
 */
#include "engine/ui/SpriteManifest.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

namespace {

constexpr const char* MANIFEST = "sprites/sprites.json";

bool ReadNumbers(const Json& value, size_t count, float* out) {
    // The length must match exactly. On failure out may be partly filled, so callers must not use
    // it.
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

int SpriteManifest::RegisterAll(SpriteRegistry& registry, const std::string& assetsFolder) {
    const std::string path = Paths::Combine(assetsFolder, MANIFEST);
    std::string text, error;
    Json json;
    if (!File::ReadAllText(path, text, error) || !ParseJson(text, json, error) || !json.is_object()) {
        Log::Warning("No sprites registered: " + path + " couldn't be read: " + error);
        return 0;
    }
    int registered = 0;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& name = it.key();
        const Json& entry = it.value();
        float size[2] = {0, 0}, border[4] = {0, 0, 0, 0};
        const bool sizeRead =
            entry.is_object() && entry.contains("size") && ReadNumbers(entry["size"], 2, size);
        // A missing border is fine and leaves zeros; one that is present but malformed rejects the
        // entry.
        const bool borderRead =
            !entry.is_object() || !entry.contains("border") || ReadNumbers(entry["border"], 4, border);
        // The name becomes part of the image path, so it can't be empty or contain a slash.
        if (!sizeRead || !borderRead || name.empty() || name.find('/') != std::string::npos) {
            Log::Warning("Sprite list " + path + ": entry '" + name + "' skipped (needs \"size\": [w, h])");
            continue;
        }
        // Fractions of a pixel are cut off: 128.9 becomes 128.
        registry.Register(name, Vector2Int(int(size[0]), int(size[1])),
                          Vector4(border[0], border[1], border[2], border[3]), "sprites/" + name + ".png");
        ++registered;
    }
    return registered;
}

int SpriteManifest::RegisterShippedSprites(SpriteRegistry& registry) {
    return RegisterAll(registry, Paths::AssetsFolder());
}

}  // namespace engine
