/*
 * Tries the unit visuals first and the bullets second, so a name found in both would give the
 * visual.
 */
#include "content/prefabs/Templates.h"

#include "content/prefabs/BulletTemplates.h"
#include "content/prefabs/CharacterVisuals.h"

namespace content::prefabs {

engine::Prefab FindTemplate(const std::string& templateName) {
    if (engine::Prefab visual = CharacterVisualTemplate(templateName)) return visual;
    return BulletTemplate(templateName);
}

}  // namespace content::prefabs
