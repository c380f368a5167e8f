#pragma once
// Follows one finger at a time and turns it into start, continue and end notifications. A touch
// begins only where the player presses the full-screen TouchSurface, so presses taken by controls
// drawn above it never start one. Positions are in screen widths: pixels divided by the screen
// width, for y too, with z 0.

#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/platform/Platform.h"
#include "game/framework/core/MonoSingleton.h"

namespace game {

class InputManager : public MonoSingleton<InputManager> {
public:
    enum class TouchState { Start = 0, Continue = 1, End = 2, None = 3 };

    struct TouchData {
        engine::Vector3 initialPos{0.0f};
        engine::Vector3 currentPos{0.0f};
        engine::Vector3 absoluteDelta{0.0f};  // currentPos - initialPos
        engine::Vector3 frameDelta{0.0f};     // currentPos - the trailing point
    };

    using TouchDelegate = engine::Event<TouchData>;

    // Time constant of the trailing point in seconds; 0 or less follows the finger exactly.
    float frameDeltaSmoothing = 0.0f;

    TouchDelegate TouchStartEvent;
    // Every frame while the finger is down, from the frame after the press.
    TouchDelegate TouchContinueEvent;
    TouchDelegate TouchEndEvent;

    TouchState touchState = TouchState::None;
    engine::Vector3 fingerScreenPos{0.0f};  // pixels, z 0
    TouchData touchData;                    // of the last notification; zeros while idle
    int delayFrameMarker = -1;              // frame of the last press
    engine::Vector3 initialTouchPos{0.0f};
    engine::Vector3 trailingTouchPos{0.0f};
    std::optional<int> activeFinger;  // platform finger id

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // Begins a touch with the first active finger; the surface's pointer-down calls it.
    void OnPointerDown();
    void OnPointerUp();
    void EndTouch();
    TouchData GenerateTouchData() const;

private:
    // The followed finger in this frame's finger list, or nullptr when it is gone.
    const engine::Finger* FollowedFinger() const;
    // The followed finger's position in pixels, or the last sampled one once it is gone.
    engine::Vector3 FollowedFingerScreenPos() const;
    static engine::Vector3 ToScreenWidths(const engine::Vector3& pixels);
    static int ScreenWidth();
};

}  // namespace game
