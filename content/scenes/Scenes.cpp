#include "content/scenes/Scenes.h"

#include "engine/core/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
    // The entry scene is empty until the start-up objects exist.
    world.RegisterScene(0, "EntryScene", [](engine::Scene&) {});
}

}  // namespace content
