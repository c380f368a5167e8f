#include "content/prefabs/Templates.h"

#include "content/prefabs/CharacterVisuals.h"

namespace content::prefabs {

engine::Prefab FindTemplate(const std::string& templateName) {
    return CharacterVisualTemplate(templateName);
}

}  // namespace content::prefabs
