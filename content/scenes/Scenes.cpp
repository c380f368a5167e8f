/*
 * Connects scene builders to the World. The three game scenes go in by fixed index and the test
 * scenes by name, from one table that also yields the list of names shown to the player.
 */
#include "content/scenes/Scenes.h"

#include <array>

#include "content/debug/GizmoMeshes.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/EntryScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/test/TestScenes.h"
#include "engine/core/World.h"

namespace content {

namespace {

struct TestScene {
    std::string_view name;
    void (*build)(engine::Scene&);  // nullptr until the scene is built
};

// Every test scene, by name; a scene is registered once its builder is set here.
constexpr TestScene TEST_SCENES[] = {
    {"BlendedMovement", BuildBlendedMovementScene},
    {"Gizmo", BuildGizmoScene},
    {"Input", BuildInputScene},
    {"Overlappers", BuildOverlappersScene},
    {"DebugUtilsExample", BuildDebugUtilsExampleScene},
};

// Worked out at compile time from the table, so a new row there appears here too, in the same
// order. The views point at string literals, which keeps the span from TestSceneNames valid for
// the whole run.
constexpr auto TEST_SCENE_NAMES = [] {
    std::array<std::string_view, std::size(TEST_SCENES)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = TEST_SCENES[i].name;
    return names;
}();

}  // namespace

void RegisterScenes(engine::World& world) {
    RegisterGizmoMeshes();
    world.RegisterScene(ENTRY_SCENE_INDEX, "EntryScene", BuildEntryScene);
    world.RegisterScene(HOME_SCENE_INDEX, "HomeScene", BuildHomeScene);
    world.RegisterScene(BATTLE_SCENE_INDEX, "BattleScene", BuildBattleScene);
    for (const TestScene& scene : TEST_SCENES) {
        // A row with a null builder is not registered, yet its name stays in TestSceneNames.
        if (scene.build) world.RegisterTestScene(std::string(scene.name), scene.build);
    }
}

std::span<const std::string_view> TestSceneNames() {
    return TEST_SCENE_NAMES;
}

}  // namespace content
