#include "content/scenes/Scenes.h"

#include "content/scenes/BattleScene.h"
#include "content/scenes/EntryScene.h"
#include "content/scenes/HomeScene.h"
#include "engine/core/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(ENTRY_SCENE_INDEX, "EntryScene", BuildEntryScene);
    world.RegisterScene(HOME_SCENE_INDEX, "HomeScene", BuildHomeScene);
    world.RegisterScene(BATTLE_SCENE_INDEX, "BattleScene", BuildBattleScene);
}

}  // namespace content
