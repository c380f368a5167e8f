#pragma once
// Registers every scene of the game with the World by build index (0 entry, 1 home, 2 battle)
// and the test scenes by name, and the gizmo meshes every scene may draw.

namespace engine {
class World;
}

namespace content {

void RegisterScenes(engine::World& world);

}  // namespace content
