#pragma once
// Scene 1: the home screen: the troop collection and battle deck, the Play button and the
// leaderboard on three sliding panels, the profile and settings, and their popups.

namespace engine {
class Scene;
}

namespace content {

inline constexpr int HOME_SCENE_INDEX = 1;
void BuildHomeScene(engine::Scene& scene);

}  // namespace content
