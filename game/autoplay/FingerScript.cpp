/*
 * Builds a gesture as a queue of steps and plays it from the front: Tap and Drag fill the queue,
 * each Advance call takes one step off and passes it to the platform, and Abandon drops what is
 * left. The pacing is the caller's. down_ follows the presses and releases already sent, so
 * Abandon lifts the finger only when it is down.
 */
#include "game/autoplay/FingerScript.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace game {

FingerScript FingerScript::Tap(engine::Vector2 at) {
    FingerScript script;
    script.steps_ = {{Kind::Press, at}, {Kind::Release, at}};
    return script;
}

FingerScript FingerScript::Drag(engine::Vector2 from, engine::Vector2 to, int moves, int holds) {
    FingerScript script;
    script.steps_.push_back({Kind::Press, from});
    moves = std::max(moves, 1);
    for (int i = 1; i <= moves; ++i) {
        // Counting from 1 puts the last step exactly on `to`: a drag from x 0 to 100 in 4 moves
        // visits 25, 50, 75 and 100.
        script.steps_.push_back({Kind::Move, from + (to - from) * (float(i) / float(moves))});
    }
    for (int i = 0; i < holds; ++i) script.steps_.push_back({Kind::Hold, to});
    script.steps_.push_back({Kind::Release, to});
    return script;
}

bool FingerScript::Advance(engine::Platform& platform, int finger) {
    if (steps_.empty()) return false;
    const Step step = steps_.front();
    steps_.pop_front();
    switch (step.kind) {
        case Kind::Press:
            platform.PressFinger(finger, step.at);
            down_ = true;
            break;
        case Kind::Move:
            platform.MoveFinger(finger, step.at);
            break;
        case Kind::Hold:
            break;
        case Kind::Release:
            platform.ReleaseFinger(finger);
            down_ = false;
            break;
    }
    return true;
}

void FingerScript::Abandon(engine::Platform& platform, int finger) {
    if (down_) platform.ReleaseFinger(finger);
    down_ = false;
    steps_.clear();
}

}  // namespace game
