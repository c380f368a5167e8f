#pragma once
// Pieces that several scenes hold: the rendering camera, the scene services (pointer dispatcher,
// popup manager, sound ring) and the gold display.

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace content {

inline constexpr int STARTING_GOLD = 100;

engine::Camera& BuildMainCamera();
// EventSystem (with its deduplicator), PopupManager and GlobalAudioManager.
void BuildSceneServices();
// A ResourceManager holding the gold counter, drawn at the top of `canvas`.
void BuildGoldCounter(engine::Transform& canvas);

}  // namespace content
