/*
 * Stores sprite entries by name and remembers which unknown names have been reported. Find looks
 * up silently, while Resolve adds the warning.
 */
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SpriteRegistry::Register(SpriteInfo info) {
    info.size = glm::max(info.size, Vector2Int(0));
    const Vector2 size(info.size);
    info.border = glm::max(info.border, Vector4(0.0f));
    // Left and bottom are fitted first, and the opposite side gets what remains: with width 10,
    // left 8 and right 5 become 8 and 2.
    info.border.x = std::min(info.border.x, size.x);
    info.border.z = std::min(info.border.z, size.x - info.border.x);
    info.border.y = std::min(info.border.y, size.y);
    info.border.w = std::min(info.border.w, size.y - info.border.y);
    warned_.erase(info.name);
    RectTransform::MarkLayoutChanged();  // preferred sizes of images may follow
    // A separate copy, so the stored entry keeps its own name.
    std::string key = info.name;
    sprites_[std::move(key)] = std::move(info);
}

void SpriteRegistry::Register(std::string name, Vector2Int size, Vector4 border, std::string path) {
    Register(SpriteInfo{std::move(name), size, border, std::move(path)});
}

void SpriteRegistry::Clear() {
    sprites_.clear();
    warned_.clear();
}

bool SpriteRegistry::Contains(std::string_view name) const {
    return sprites_.find(name) != sprites_.end();
}

const SpriteInfo* SpriteRegistry::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    // Points into the registry's own storage, so it must not be kept past Clear.
    return it != sprites_.end() ? &it->second : nullptr;
}

const SpriteInfo* SpriteRegistry::Resolve(std::string_view name) {
    if (const SpriteInfo* info = Find(name)) return info;
    // insert reports true only for a new name, which limits the warning to one until the name is
    // registered or the registry cleared.
    if (!name.empty() && warned_.insert(std::string(name)).second) {
        Log::Warning("Unknown sprite '" + std::string(name) + "'; it is drawn as a plain rectangle");
    }
    return nullptr;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : sprites_) names.push_back(name);
    return names;
}

}  // namespace engine
