#pragma once
// A button that goes back to the home scene.

#include "engine/core/Component.h"

namespace game {

class ReturnHome : public engine::Component {
public:
    static constexpr int HOME_SCENE_INDEX = 1;

    void Awake() override;
};

}  // namespace game
