#pragma once
// Base of the user-interface effects the renderer draws over a graphic. Play runs the effect
// for `duration` seconds; the renderer reads progress (0 at the start, 1 at the end, and 1 after
// a finished run until Stop or the next Play).

#include "engine/core/Component.h"

namespace engine {

class UIEffect : public Component {
public:
    float duration = 1.0f;  // seconds
    bool loop = false;
    float loopDelay = 0.0f;  // seconds at the end of each loop, progress held at 1
    bool playOnEnable = false;
    bool ignoreTimeScale = false;

    void OnEnable() override;
    void Update() override;

    void Play();
    // Stops and goes back to the start (progress 0).
    void Stop();
    bool isPlaying() const { return playing_; }
    float progress() const { return progress_; }

    // Moves the effect on by `seconds`; Update calls it with the frame time.
    void Advance(float seconds);

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float progress_ = 0.0f;
};

}  // namespace engine
