#pragma once
// Turns press, move and release events into the per-frame finger list of the Platform contract:
// a finger shows Began on the frame of its press and Ended once on the frame of its release; an
// action on a finger that already began or ended this frame waits for the next frame, so every
// phase is seen at least once.

#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class FingerTracker {
public:
    // Pixel positions, origin bottom-left, y up.
    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id);
    // Every finger down ends as Canceled on the next frame (focus lost, window hidden).
    void CancelAll();

    // Applies the queued actions for a new frame.
    void AdvanceFrame();
    const std::vector<Finger>& Fingers() const { return fingers_; }
    bool IsDown(int id) const;

private:
    enum class ActionKind { Press, Move, Release, Cancel };
    struct Action {
        ActionKind kind;
        int id;
        Vector2 position;
    };

    Finger* Find(int id);

    std::vector<Finger> fingers_;
    std::vector<Action> queued_;
};

}  // namespace engine
