#pragma once
// Scene 0: the start-up objects that live for the whole run, and the loading screen.

namespace engine {
class Scene;
}

namespace content {

inline constexpr int ENTRY_SCENE_INDEX = 0;
void BuildEntryScene(engine::Scene& scene);

}  // namespace content
