/*
 * Reads and sets one shared Time::State, which the World advances each frame.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State Time::state;

// Inside a fixed step this is the fixed step length, so the same code works in FixedUpdate and
// Update.
float Time::deltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime; }
float Time::unscaledDeltaTime() { return state.unscaledDeltaTime; }
float Time::time() { return float(state.time); }
float Time::unscaledTime() { return float(state.unscaledTime); }
float Time::timeScale() { return state.timeScale; }
// Negative scales become 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { state.timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return state.frameCount; }
float Time::fixedDeltaTime() { return state.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) state.fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return state.maximumDeltaTime; }
float Time::realtimeSinceStartup() { return float(state.realtime); }
double Time::timeAsDouble() { return state.time; }
double Time::unscaledTimeAsDouble() { return state.unscaledTime; }

}  // namespace engine
