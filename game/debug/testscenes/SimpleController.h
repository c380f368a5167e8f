#pragma once
// A mover steered by dragging on the screen, for the test scenes: a drag of a tenth of the
// screen width or more is full input, the drag's screen y steering along world z. The motion is
// smoothed, so on release the mover glides to a stop; it stays inside x [-4, 4] and z [-2, 4].
// It listens to the scene's InputManager from its first frame until it is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/framework/input/InputManager.h"

namespace game::KaltoDebugUtils {

class SimpleController : public engine::Component {
public:
    static constexpr float FULL_INPUT_DRAG = 0.1f;  // screen widths
    static constexpr float INPUT_SMOOTHING = 10.0f;
    static constexpr float MIN_MOTION = 0.001f;

    float movementSpeed = 3.0f;
    float rotationSpeed = 6.0f;
    engine::Vector3 targetInput{0.0f, 0.0f, 0.0f};
    engine::Vector3 smoothInput{0.0f, 0.0f, 0.0f};

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnTouchContinue(InputManager::TouchData data);
    void OnTouchEnd(InputManager::TouchData data);

private:
    engine::Ref<InputManager> input_;
};

}  // namespace game::KaltoDebugUtils
