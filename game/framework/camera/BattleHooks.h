#pragma once
// The two places where the camera rig reaches into the battle, left as hooks so the framework
// builds without it. The battle sets them once (for instance from its scene set-up); while a hook
// is empty the rig simply skips that step.
//
//     BattleHooks::openDragShootPanel = [] {
//         if (GameplayUIInfoPanelController::instance)
//             GameplayUIInfoPanelController::instance->OpenDragShootPanel();
//     };
//     BattleHooks::roundFinishedEvent = []() -> engine::Event<>* {
//         return SectionManager::instance ? &SectionManager::instance->RoundFinishedEvent : nullptr;
//     };

#include <functional>

#include "engine/core/Event.h"

namespace game {

struct BattleHooks {
    // Opens the drag hint when the player starts aiming (CameraManager::SetDragCam).
    static inline std::function<void()> openDragShootPanel;
    // The registered SectionManager's round-finished event, or nullptr when there is none.
    // CameraManager subscribes on its first frame and returns to the Normal view on it.
    static inline std::function<engine::Event<>*()> roundFinishedEvent;
};

}  // namespace game
