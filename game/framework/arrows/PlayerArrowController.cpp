/*
 * Keeps a pointer turned towards a target while a coroutine emits arrow copies. SetTarget shows
 * the cradle and starts the coroutine, and Disable undoes both. Each copy is an object of its own
 * with its own slide and fade, so stopping the coroutine leaves it alone.
 */
#include "game/framework/arrows/PlayerArrowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/framework/rendering/KaltoShaderExtensions.h"

namespace game {

void PlayerArrowController::Awake() {
    MonoSingleton<PlayerArrowController>::Awake();
    if (cradle) cradle->SetActive(false);
}

void PlayerArrowController::SetTarget(engine::Transform& target) {
    if (cradle) cradle->SetActive(true);
    currentTarget = &target;
    // A new target during a running emission only replaces the old one; a second coroutine would
    // double the rate of arrows.
    if (!arrowRoutine.IsRunning()) arrowRoutine = StartCoroutine(EmitArrows());
}

void PlayerArrowController::Disable() {
    if (arrowRoutine.IsRunning()) StopCoroutine(arrowRoutine);
    // Emptying the handle lets the next SetTarget start a new emission.
    arrowRoutine = {};
    if (cradle) cradle->SetActive(false);
}

void PlayerArrowController::LateUpdate() {
    // Disable leaves currentTarget set, so it is the hidden cradle that stops the turning.
    if (!cradle || !cradle->activeInHierarchy() || !currentTarget) return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 target = currentTarget->position();
    // Dropping the height keeps the pointer level: from the origin, a target at (3, 5, 4) gives
    // (3, 0, 4).
    const engine::Vector3 facing{target.x - own.x, 0.0f, target.z - own.z};
    // A target straight above or below gives no direction on the plane: keep the last one.
    if (engine::SqrMagnitude(facing) == 0.0f) return;
    transform().SetRotation(engine::LookRotation(facing, engine::VECTOR3_UP));
}

engine::Routine PlayerArrowController::EmitArrows() {
    while (true) {
        // Emitting comes before waiting, so the first arrow is not delayed by an interval. A copy
        // fades for 1 s, longer than the 0.8 s interval, so neighbouring copies overlap briefly.
        EmitOneArrow();
        co_await engine::Seconds{EMIT_INTERVAL_SECONDS};
    }
}

void PlayerArrowController::EmitOneArrow() {
    if (!arrow || !arrowTemplate) {
        engine::Log::Warning("PlayerArrowController has no arrow to copy: " + gameObject().name);
        return;
    }
    engine::Transform& source = *arrow;
    engine::GameObject& copy =
        engine::Instantiate(arrowTemplate, source.position(), source.rotation(), source.parent());
    copy.transform().SetLocalScale(source.localScale());
    // The slide runs in the parent's local space, so copies already out turn along with the
    // parent.
    engine::TweenLocalPosition(copy.transform(),
                               source.localPosition() + engine::Vector3(0.0f, 0.0f, SLIDE_DISTANCE),
                               SLIDE_SECONDS);
    if (auto* renderer = copy.GetComponent<engine::MeshRenderer>()) {
        KaltoShaderExtensions::FadeOutAndDestroy(*renderer, FADE_SECONDS);
    } else {
        // With no renderer to fade, a timed destroy of equal length keeps copies from piling up.
        engine::Object::Destroy(copy, FADE_SECONDS);
    }
}

}  // namespace game
