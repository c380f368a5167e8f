#pragma once
// The one global random generator: unseeded by default, seedable for tests and --seed.

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);

    static float value();                   // [0, 1], both ends included
    static float Range(float min, float max);  // both ends included
    static int Range(int min, int max);     // max excluded; min when max <= min
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    // Tests: every draw takes its unit value in [0, 1) from `source` instead; empty restores.
    static void SetSourceForTests(std::function<double()> source);
    // How many values have been drawn since start (each call above counts its draws).
    static uint64_t DrawCount();
};

}  // namespace engine
