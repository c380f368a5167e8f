#pragma once
// The scene-wide pointer: while a target is set it stands at its own place, faces the target on
// the horizontal plane and sends an arrow copy forward every 0.8 s that slides and fades out.
// The fades run on the scene's GameManager.

#include "engine/core/Coroutine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlayerArrowController : public MonoSingleton<PlayerArrowController> {
public:
    static constexpr float EMIT_INTERVAL_SECONDS = 0.8f;
    static constexpr float SLIDE_DISTANCE = 0.8f;
    static constexpr float SLIDE_SECONDS = 0.85f;
    static constexpr float FADE_SECONDS = 1.0f;

    // Where copies leave from: each starts on this arrow's placement, under its parent.
    engine::Ref<engine::Transform> arrow;
    // What a copy is made of: the same template the scene's arrow was made from, with a mesh
    // renderer on its root.
    engine::Prefab arrowTemplate;
    // Shown while a target is set.
    engine::Ref<engine::GameObject> cradle;
    engine::Ref<engine::Transform> currentTarget;
    engine::Coroutine arrowRoutine;

    void Awake() override;
    void LateUpdate() override;

    // Shows the pointer and aims it; a running emission goes on.
    void SetTarget(engine::Transform& target);
    // Hides the pointer and stops the emission; copies already out still fade away.
    void Disable();

private:
    engine::Routine EmitArrows();
    void EmitOneArrow();
};

}  // namespace game
