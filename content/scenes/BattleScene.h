#pragma once
// Scene 2: the battle. For now the level lifecycle, the level table, the backgrounds, the gold
// counter and the scene services; the battle itself fills it later.

namespace engine {
class Scene;
}

namespace content {

inline constexpr int BATTLE_SCENE_INDEX = 2;
void BuildBattleScene(engine::Scene& scene);

}  // namespace content
