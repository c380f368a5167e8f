#pragma once
// Registers every scene of the game with the World by build index (0 entry, 1 home, 2 battle)
// and the test scenes by name, and the gizmo meshes every scene may draw.

#include <span>
#include <string_view>

namespace engine {
class World;
}

namespace content {

void RegisterScenes(engine::World& world);

// The names of the test scenes, in the order they are listed to the player. Each can be asked
// for by name (--scene), whether or not this build registers its builder yet.
std::span<const std::string_view> TestSceneNames();

}  // namespace content
