/*
 * Maps a share between 0 and 1, drawn at random or from a cursor that advances on each call, onto
 * the pitch range.
 */
#include "game/framework/audio/AudioTagSO.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace game {

namespace {

// Ping-pong over [0, 1] with period 2.
float PingPong01(float cursor) {
    // Cursor 3.3 wraps to 1.3, on the falling half, and yields 0.7.
    const float r = std::clamp(cursor - 2.0f * std::floor(cursor / 2.0f), 0.0f, 2.0f);
    return 1.0f - std::fabs(r - 1.0f);
}

}  // namespace

float AudioTagSO::CalculatePitch() {
    float u;
    if (linearPitch) {
        linearPitchCursor += pitchTravel;
        u = PingPong01(linearPitchCursor);
    } else {
        u = engine::Random::value();
    }
    const float low = pitch - pitchRandomization;
    // Pitch 1 with half-width 0.2 and u = 0.75 gives 0.8 + 0.3 = 1.1.
    const float p = low + 2.0f * pitchRandomization * std::clamp(u, 0.0f, 1.0f);
    return std::clamp(p, MIN_PITCH, MAX_PITCH);
}

}  // namespace game
