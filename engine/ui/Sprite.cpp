/*
 * Looks a sprite's name up in the current world's registry on each call, so a sprite registered
 * later is found without renewing the handle.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/World.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

const SpriteInfo* Sprite::Info() const {
    if (name_.empty() || !World::HasCurrent()) return nullptr;
    return World::Current().GetSystem<SpriteRegistry>().Resolve(name_);
}

// Asks Contains rather than Resolve, so testing a name logs no warning.
bool Sprite::IsKnown() const {
    if (name_.empty() || !World::HasCurrent()) return false;
    return World::Current().GetSystem<SpriteRegistry>().Contains(name_);
}

Vector2 Sprite::size() const {
    const SpriteInfo* info = Info();
    return info ? Vector2(info->size) : Vector2(0.0f);
}

Vector4 Sprite::border() const {
    const SpriteInfo* info = Info();
    return info ? info->border : Vector4(0.0f);
}

}  // namespace engine
