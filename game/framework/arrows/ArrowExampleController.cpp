/*
 * Sets the player arrow's target once and then cycles through the indicator list in an endless
 * coroutine. Each pass makes one indicator from the template, waits, and tells it to remove
 * itself. List and template are read again on every pass, so they may change during the run.
 */
#include "game/framework/arrows/ArrowExampleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/arrows/IndicatorArrowController.h"
#include "game/framework/arrows/PlayerArrowController.h"

namespace game {

void ArrowExampleController::Start() {
    ShowArrow();
    StartCoroutine(VisitTargets());
}

void ArrowExampleController::ShowArrow() {
    if (!PlayerArrowController::instance || !arrowTarget) {
        engine::Log::Warning("ArrowExampleController needs a PlayerArrowController and a target");
        return;
    }
    PlayerArrowController::instance->SetTarget(*arrowTarget);
}

void ArrowExampleController::HideArrow() {
    if (PlayerArrowController::instance) PlayerArrowController::instance->Disable();
}

engine::Routine ArrowExampleController::VisitTargets() {
    size_t index = 0;
    while (true) {
        // Nothing to visit (or a target gone): try again next frame.
        if (indicatorTargets.empty() || !indicatorTemplate) {
            co_await engine::NextFrame{};
            continue;
        }
        // The list can shrink during a wait: an index of 4 with three entries left becomes 1.
        index %= indicatorTargets.size();
        engine::Ref<engine::Transform> target = indicatorTargets[index];
        if (!target) {
            index = (index + 1) % indicatorTargets.size();
            // Without this wait, a list holding only missing targets would loop forever inside one
            // frame.
            co_await engine::NextFrame{};
            continue;
        }

        // The position is taken once, so the indicator does not follow a target that moves.
        const engine::Vector3 above = target->position() + engine::VECTOR3_UP * INDICATOR_HEIGHT;
        engine::GameObject& made = engine::Instantiate(indicatorTemplate, above, engine::QUATERNION_IDENTITY);
        engine::Ref<IndicatorArrowController> indicator = made.GetComponent<IndicatorArrowController>();
        co_await engine::Seconds{INDICATOR_SECONDS};

        // The indicator may have been destroyed during the wait. Remove() does not block, so the
        // next indicator appears while this one still fades.
        if (indicator) indicator->Remove();
        // The check avoids a modulo by zero if the list was emptied meanwhile.
        if (!indicatorTargets.empty()) index = (index + 1) % indicatorTargets.size();
    }
}

}  // namespace game
