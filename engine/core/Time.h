#pragma once
// Frame time, read anywhere on the main thread. The World advances it once per frame.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();  // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();  // scaled seconds since start
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static float realtimeSinceStartup();

    // Double-precision clocks, for waits that must not drift.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();

private:
    friend class World;
    struct State {
        double time = 0, unscaledTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State state;
};

}  // namespace engine
