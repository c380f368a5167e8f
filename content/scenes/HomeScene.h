#pragma once
// Scene 1: the home screen. For now the gold counter and the scene services; the menus fill it
// later.

namespace engine {
class Scene;
}

namespace content {

inline constexpr int HOME_SCENE_INDEX = 1;
void BuildHomeScene(engine::Scene& scene);

}  // namespace content
