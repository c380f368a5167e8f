/*
 * Supplies two prefabs that differ only in name and opacity: DotTemplate builds a white
 * camera-facing circle, nearly opaque for the preview and at 35 percent for the previous shot.
 */
#include "content/prefabs/AimTemplates.h"

#include "content/scenes/ObjectBuilder.h"

namespace content::prefabs {

using namespace engine;

namespace {

constexpr float DOT_SIZE = 0.42f;
const Color PREVIEW{1.0f, 1.0f, 1.0f, 0.95f};
const Color PREVIOUS{1.0f, 1.0f, 1.0f, 0.35f};

Prefab DotTemplate(const char* name, const Color& color) {
    // The colour is captured by value, so the prefab does not depend on the caller's reference
    // staying valid.
    return Prefab(name, [color](GameObject& root) {
        objects::MakeSprite({.name = "Dot",
                             .parent = &root.transform(),
                             .sprite = "circle",
                             .size = {DOT_SIZE, DOT_SIZE},
                             .color = color,
                             .faceCamera = true,
                             .sortingOrder = 10});
    });
}

}  // namespace

Prefab PreviewDotTemplate() {
    return DotTemplate("PreviewDot", PREVIEW);
}

Prefab PreviousShotDotTemplate() {
    return DotTemplate("PreviousShotDot", PREVIOUS);
}

}  // namespace content::prefabs
