/*
 * Follows one finger from press to release and raises start, continue and end events with
 * positions in screen widths. OnPointerDown picks the finger, Update reports it frame by frame,
 * and EndTouch closes the touch on release, on a lost finger or on lost focus. GenerateTouchData
 * reads activeFinger and the initial and trailing points, so they are set before it is called and
 * the finger is let go only afterwards.
 */
#include "game/framework/input/InputManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/framework/utilities/KaltoUtilities.h"

namespace game {

namespace {

bool IsFinished(engine::FingerPhase phase) {
    return phase == engine::FingerPhase::Ended || phase == engine::FingerPhase::Canceled;
}

const std::vector<engine::Finger>& PlatformFingers() {
    return engine::World::Current().platform().Fingers();
}

}  // namespace

void InputManager::Awake() {
    MonoSingleton<InputManager>::Awake();
    // The platform tracks fingers all the time; there is nothing to switch on.
    activeFinger.reset();
    touchState = TouchState::None;
    touchData = TouchData{};
    initialTouchPos = engine::Vector3(0.0f);
    trailingTouchPos = engine::Vector3(0.0f);
}

int InputManager::ScreenWidth() {
    return engine::World::Current().platform().ScreenSize().x;
}

engine::Vector3 InputManager::ToScreenWidths(const engine::Vector3& pixels) {
    // Touches never start on a zero-width screen; the floor only keeps a stray call finite.
    const float width = std::max(1.0f, float(ScreenWidth()));
    // Both axes are divided by the width, so a length means the same in either direction: on a
    // 1000 by 2000 screen, pixel (500, 1000) becomes (0.5, 1.0).
    return engine::Vector3(pixels.x / width, pixels.y / width, 0.0f);
}

// Looks the finger up by id on each call, as the result points into the platform's own list;
// nullptr once the finger has left it.
const engine::Finger* InputManager::FollowedFinger() const {
    if (!activeFinger) return nullptr;
    for (const engine::Finger& finger : PlatformFingers()) {
        if (finger.id == *activeFinger) return &finger;
    }
    return nullptr;
}

engine::Vector3 InputManager::FollowedFingerScreenPos() const {
    if (const engine::Finger* finger = FollowedFinger()) {
        return engine::Vector3(finger->position.x, finger->position.y, 0.0f);
    }
    // The last stored position stands in for a finger no longer listed, so the end event still
    // carries a usable point.
    return fingerScreenPos;
}

InputManager::TouchData InputManager::GenerateTouchData() const {
    if (!activeFinger) return TouchData{};
    TouchData data;
    data.currentPos = ToScreenWidths(FollowedFingerScreenPos());
    data.initialPos = initialTouchPos;
    // absoluteDelta is the whole pull and frameDelta the recent step: pressed at x 0.2, trailing
    // at 0.5 and now at 0.6 gives 0.4 and 0.1.
    data.absoluteDelta = data.currentPos - initialTouchPos;
    data.frameDelta = data.currentPos - trailingTouchPos;
    return data;
}

void InputManager::OnPointerDown() {
    // A second finger never starts or takes over a touch.
    if (activeFinger) return;

    const engine::Finger* first = nullptr;
    for (const engine::Finger& finger : PlatformFingers()) {
        // Fingers already lifted or cancelled can still be listed, and following one would end the
        // touch at the next Update.
        if (!IsFinished(finger.phase)) {
            first = &finger;
            break;
        }
    }
    if (!first) {
        engine::Log::Warning("OnPointerDown is called but there is no finger!");
        return;
    }
    // A zero-width screen (a minimised window) has no positions to measure in.
    if (ScreenWidth() <= 0) return;

    activeFinger = first->id;
    touchState = TouchState::Start;
    fingerScreenPos = engine::Vector3(first->position.x, first->position.y, 0.0f);
    initialTouchPos = ToScreenWidths(fingerScreenPos);
    // Starting both points at the press makes both deltas zero in the start event.
    trailingTouchPos = initialTouchPos;
    touchData = GenerateTouchData();
    TouchStartEvent.Raise(touchData);
    delayFrameMarker = engine::Time::frameCount();
}

void InputManager::OnPointerUp() {
    EndTouch();
}

void InputManager::Update() {
    // The press frame carries only the start notification, whichever ran first this frame.
    if (delayFrameMarker == engine::Time::frameCount()) return;

    if (activeFinger) {
        const engine::Finger* finger = FollowedFinger();
        // Closes the touch even when no OnPointerUp came for it.
        if (!finger || IsFinished(finger->phase) || ScreenWidth() <= 0) {
            EndTouch();
            return;
        }
    }

    // Returns a finished touch to None without an event. When EndTouch was called just above, its
    // early return keeps End readable until a later Update.
    if (touchState == TouchState::End) {
        touchState = TouchState::None;
        touchData = TouchData{};
        return;
    }
    if (touchState == TouchState::None) return;
    touchState = TouchState::Continue;

    fingerScreenPos = FollowedFingerScreenPos();
    touchData = GenerateTouchData();
    TouchContinueEvent.Raise(touchData);

    // After the notification, so frameDelta is measured against last frame's trailing point.
    if (frameDeltaSmoothing > 0.0f) {
        // The setting is turned into a rate, 0.1 becoming 10, so a smaller value gives a higher
        // one; zero and below take the other branch and avoid the division.
        trailingTouchPos = KaltoUtilities::Decay(trailingTouchPos, touchData.currentPos,
                                                 1.0f / frameDeltaSmoothing, engine::Time::deltaTime());
    } else {
        // Without smoothing, frameDelta is exactly the movement since the previous notification.
        trailingTouchPos = touchData.currentPos;
    }
}

void InputManager::EndTouch() {
    // OnPointerUp, Update and a focus loss can all report the same end; the first gets through, so
    // TouchEndEvent is raised once per touch.
    if (touchState == TouchState::End || touchState == TouchState::None) return;
    fingerScreenPos = FollowedFingerScreenPos();
    // Generated while activeFinger is still set; after the reset it would come back empty.
    touchData = GenerateTouchData();
    activeFinger.reset();
    // The state changes before the event, so a listener that leads back into EndTouch is stopped
    // by the check at the top.
    touchState = TouchState::End;
    TouchEndEvent.Raise(touchData);
}

void InputManager::OnApplicationFocus(bool focused) {
    // A release may go unreported once focus is lost, so the touch ends here; without a running
    // touch EndTouch does nothing.
    if (!focused) EndTouch();
}

}  // namespace game
