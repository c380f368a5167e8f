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
    const char* name;
    void (*build)(engine::Scene&);
};

constexpr std::array<TestScene, 5> TEST_SCENES{{{"BlendedMovement", BuildBlendedMovementScene},
                                                {"Gizmo", BuildGizmoScene},
                                                {"Input", BuildInputScene},
                                                {"Overlappers", BuildOverlappersScene},
                                                {"DebugUtilsExample", BuildDebugUtilsExampleScene}}};

}  // namespace

void RegisterScenes(engine::World& world) {
    RegisterGizmoMeshes();
    world.RegisterScene(ENTRY_SCENE_INDEX, "EntryScene", BuildEntryScene);
    world.RegisterScene(HOME_SCENE_INDEX, "HomeScene", BuildHomeScene);
    world.RegisterScene(BATTLE_SCENE_INDEX, "BattleScene", BuildBattleScene);
    for (const TestScene& scene : TEST_SCENES) world.RegisterTestScene(scene.name, scene.build);
}

}  // namespace content
