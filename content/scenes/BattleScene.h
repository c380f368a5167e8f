#pragma once
// Scene 2: the battle. The level lifecycle, the level table, the backgrounds, the gold counter,
// the scene services, and the battle field with its spawn areas, spawners and managers.

namespace engine {
class Scene;
}

namespace content {

inline constexpr int BATTLE_SCENE_INDEX = 2;
void BuildBattleScene(engine::Scene& scene);

}  // namespace content
