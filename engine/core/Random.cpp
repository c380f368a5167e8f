/*
 * Derives numbers and points from one shared generator. Each value passes through Draw, which
 * counts it and prefers the test source when one is set. Adding or removing a draw in a method
 * shifts the later results for a given seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

struct Generator {
    std::mt19937 engine{std::random_device{}()};
    std::function<double()> override;
    uint64_t draws = 0;
};

Generator& generator() {
    static Generator instance;
    return instance;
}

// A float holds each multiple of 1/2^24 in [0, 1] exactly, so a draw below 1 can't round up to 1.
constexpr uint32_t UNIT_STEPS = 1u << 24;

// One draw in [0, 1); `inclusive` maps it onto [0, 1] with both ends reachable.
double Draw(bool inclusive) {
    Generator& g = generator();
    ++g.draws;
    if (g.override) return g.override();
    uint32_t steps = std::uniform_int_distribution<uint32_t>(0, inclusive ? UNIT_STEPS : UNIT_STEPS - 1)(g.engine);
    return double(steps) / double(UNIT_STEPS);
}

}  // namespace

// Reseeds the engine only; the draw count and test source stay.
void Random::InitState(uint32_t seed) { generator().engine.seed(seed); }

float Random::value() { return float(Draw(true)); }

float Random::Range(float min, float max) { return min + (max - min) * float(Draw(true)); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // 64 bits, since the span between extreme ints overflows int.
    const int64_t span = int64_t(max) - int64_t(min);
    // For Range(2, 5) the span is 3, so a draw of 0.5 gives floor(1.5) = 1 and returns 3.
    int64_t offset = int64_t(std::floor(Draw(false) * double(span)));
    if (offset >= span) offset = span - 1;
    return int(min + offset);
}

Vector2 Random::insideUnitCircle() {
    // Polar form with a square-root radius keeps the density uniform and costs two draws.
    const double angle = Draw(false) * 2.0 * M_PI;
    const double radius = std::sqrt(Draw(true));
    return Vector2(float(std::cos(angle) * radius), float(std::sin(angle) * radius));
}

Vector3 Random::onUnitSphere() {
    // Uniform height gives uniform density over the sphere's surface.
    const double z = Draw(true) * 2.0 - 1.0;
    const double angle = Draw(false) * 2.0 * M_PI;
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return Vector3(float(r * std::cos(angle)), float(r * std::sin(angle)), float(z));
}

// Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * float(std::cbrt(Draw(true))); }

void Random::SetSourceForTests(std::function<double()> source) { generator().override = std::move(source); }

uint64_t Random::DrawCount() { return generator().draws; }

}  // namespace engine
