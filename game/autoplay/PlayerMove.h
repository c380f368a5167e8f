#pragma once
// What the scripted player does next in a scene: a gesture (possibly none, for a move that only
// waits), the information line that tells of it, and how long to look away once it is done so
// that the game can answer before the player looks again.

#include <string>

#include "game/autoplay/FingerScript.h"

namespace game {

struct PlayerMove {
    FingerScript gesture;
    std::string line;  // without the "Autoplay | " prefix; empty for none
    float restSeconds = 0.5f;
};

}  // namespace game
