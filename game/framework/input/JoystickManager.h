#pragma once
// The floating on-screen joystick: while a level runs, a drag anywhere on the touch surface puts
// the cradle under the finger, the stick follows within `stickRange`, a marker points along the
// drag and `screenDelta` carries the shaped output. After a release the stick (and, unless the
// joystick fades out, the cradle) glides back to rest. Lives on a screen overlay canvas, so
// world positions are screen pixels.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/input/InputManager.h"

namespace engine {
class RectTransform;
}

namespace game {

class CanvasVisibilityController;

class JoystickManager : public MonoSingleton<JoystickManager> {
public:
    // Fades in at each drag and out at its release; the cradle then stays where it was.
    bool fadeOutAtRelease = false;
    // Maximum travel of the stick, in screen widths. 0 or less keeps the stick still.
    float stickRange = 0.1f;
    // Rate of the return to rest, per second.
    float stickResetSmoothing = 10.0f;
    // x in screen widths, y in screen heights.
    engine::Vector2 screenRestPosition{0.5f, 0.2f};
    // Normalised stick length (0 to 1) to output length.
    std::function<float(float)> inputCurve = [](float length) { return length; };
    engine::Ref<engine::RectTransform> cradle;
    engine::Ref<engine::RectTransform> stick;
    engine::Ref<engine::RectTransform> directionIndicator;

    engine::Vector2 screenDelta{0.0f, 0.0f};
    bool isActive = false;
    bool firstTouch = true;
    engine::Vector2 absoluteStickRestPosition{0.0f, 0.0f};  // pixels
    engine::Vector2 initialFingerPos{0.0f, 0.0f};           // screen widths
    engine::Ref<CanvasVisibilityController> visibility;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetActive(bool state);
    engine::Vector2 ApplyInputCurve(engine::Vector2 input) const;

    void OnTouchContinue(InputManager::TouchData touchData);
    void OnTouchEnd(InputManager::TouchData touchData);

private:
    void OnLevelStarted();
    void OnLevelEnded(bool success);
    static float ScreenWidth();
};

}  // namespace game
