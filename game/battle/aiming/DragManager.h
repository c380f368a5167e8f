#pragma once
// The player's aim: holds the squad selected to fire and the launch-speed range of its kind.
// A scene singleton of the battle scene.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class CharController;

class DragManager : public MonoSingleton<DragManager> {
public:
    static constexpr float FLAT_MIN_LAUNCH_SPEED = 10.0f;
    static constexpr float FLAT_MAX_LAUNCH_SPEED = 27.0f;
    static constexpr float FLAT_TIME_STEP = 0.05f;
    static constexpr float ARC_MIN_LAUNCH_SPEED = 5.0f;
    static constexpr float ARC_MAX_LAUNCH_SPEED = 20.0f;
    static constexpr float ARC_TIME_STEP = 0.1f;

    float timeStep = ARC_TIME_STEP;
    std::vector<engine::Ref<CharController>> playerCharacterControllers;
    bool isActive = false;
    float minLaunchSpeed = ARC_MIN_LAUNCH_SPEED;
    float maxLaunchSpeed = ARC_MAX_LAUNCH_SPEED;

    // Selects the squad: the drag camera follows `target`, and the first unit's kind sets the
    // launch-speed range.
    void SetCharacterList(std::vector<engine::Ref<CharController>> charControllers,
                          engine::Ref<engine::Transform> target);
};

}  // namespace game
