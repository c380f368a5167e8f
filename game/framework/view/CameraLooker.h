#pragma once
// Turns its object toward the rendering camera after every frame, after all other components
// have moved things.

#include "engine/core/Component.h"

namespace game {

class CameraLooker : public engine::Component {
public:
    enum class Method : int {
        Align = 0,   // face the camera's view plane
        LookAt = 1,  // face the camera's position, world up as up
    };

    static constexpr int EXECUTION_ORDER = 9999;

    Method method = Method::Align;

    int ExecutionOrder() const override { return EXECUTION_ORDER; }
    void LateUpdate() override;
};

}  // namespace game
