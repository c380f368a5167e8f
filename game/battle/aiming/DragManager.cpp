#include "game/battle/aiming/DragManager.h"

#include "engine/core/Log.h"
#include "game/battle/characters/CharController.h"
#include "game/battle/data/CharacterSO.h"
#include "game/framework/camera/CameraManager.h"

namespace game {

void DragManager::SetCharacterList(std::vector<engine::Ref<CharController>> charControllers,
                                   engine::Ref<engine::Transform> target) {
    playerCharacterControllers.clear();
    playerCharacterControllers = std::move(charControllers);
    isActive = true;
    if (CameraManager::instance) CameraManager::instance->SetDragCam(target, false);

    const CharController* first =
        playerCharacterControllers.empty() ? nullptr : playerCharacterControllers.front().Get();
    if (!first || !first->characterSO) {
        engine::Log::Warning("DragManager: the selected squad has no unit to aim with");
        return;
    }
    const bool flat = first->characterSO->isLineerShooting;
    minLaunchSpeed = flat ? FLAT_MIN_LAUNCH_SPEED : ARC_MIN_LAUNCH_SPEED;
    maxLaunchSpeed = flat ? FLAT_MAX_LAUNCH_SPEED : ARC_MAX_LAUNCH_SPEED;
    timeStep = flat ? FLAT_TIME_STEP : ARC_TIME_STEP;
}

}  // namespace game
