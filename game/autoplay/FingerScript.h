#pragma once
// One gesture of the scripted player as a list of finger steps, one step a frame: press, move,
// hold and release of one finger at screen pixels (origin bottom-left, y up). Each step goes to
// the platform's finger list, which applies it with the next frame's events, as the device's own
// fingers are. A finished script is empty; a gesture cut short (a scene change) releases its
// finger first.

#include <deque>

#include "engine/math/Math.h"

namespace engine {
class Platform;
}

namespace game {

class FingerScript {
public:
    // A press and a release on the next frame.
    static FingerScript Tap(engine::Vector2 at);
    // A press at `from`, `moves` steps along the line to `to`, `holds` frames there, a release.
    static FingerScript Drag(engine::Vector2 from, engine::Vector2 to, int moves, int holds = 1);

    bool Finished() const { return steps_.empty(); }
    // Sends the next step for `finger`; false when there was none.
    bool Advance(engine::Platform& platform, int finger);
    // Ends the gesture at once, letting go of a finger it holds down.
    void Abandon(engine::Platform& platform, int finger);

private:
    enum class Kind { Press, Move, Hold, Release };
    struct Step {
        Kind kind;
        engine::Vector2 at;
    };

    std::deque<Step> steps_;
    bool down_ = false;
};

}  // namespace game
