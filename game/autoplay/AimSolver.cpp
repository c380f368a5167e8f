/*
 * Works a shot backwards by flying it forwards: PullThrough scans launch angles, ShareThrough
 * bisects the pull length at one angle, and HeightAt steps a bullet along to see how high it
 * crosses the target's x. SpeedOf and DirectionOf give that flight its launch speed and unit
 * direction. The methods share nothing but the rules given at construction and change none of
 * them, so they can be called in any order. Targets must lie ahead in x, since a direction with x
 * at or below zero yields no height.
 */
#include "game/autoplay/AimSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace game {

namespace {

constexpr float TINY_LENGTH = 1e-5f;
constexpr float MAX_DEGREES = 89.0f;
constexpr float MIN_DEGREES = -30.0f;

float Radians(float degrees) {
    return degrees * engine::Mathf::DEG2RAD;
}

}  // namespace

float AimSolver::SpeedOf(engine::Vector2 pull) const {
    const float length = std::min(engine::Magnitude(pull), rules_.maxPull);
    // A full pull of zero counts as share 1, which avoids the division. With the default rules a
    // pull of 0.25 gives share 0.5 and speed 5 + 15 * 0.5 = 12.5.
    const float share = rules_.maxPull > 0.0f ? engine::Mathf::Clamp01(length / rules_.maxPull) : 1.0f;
    return rules_.minSpeed + (rules_.maxSpeed - rules_.minSpeed) * share;
}

engine::Vector2 AimSolver::DirectionOf(engine::Vector2 pull) const {
    if (engine::Magnitude(pull) <= TINY_LENGTH) return {0, 0};
    const engine::Vector2 d = engine::Normalized(pull);
    // The clamp can bend the flight: with yMax at 0.5, a pull at 60 degrees is (0.5, 0.87),
    // becomes (0.5, 0.5) and flies at 45 degrees.
    const engine::Vector2 clamped{std::clamp(d.x, rules_.xMin, rules_.xMax),
                                  std::clamp(d.y, rules_.yMin, rules_.yMax)};
    return engine::Magnitude(clamped) <= TINY_LENGTH ? engine::Vector2{0, 0} : engine::Normalized(clamped);
}

engine::Vector2 AimSolver::PullAlong(float degrees, float share) const {
    const float length = share * rules_.maxPull;
    return {std::cos(Radians(degrees)) * length, std::sin(Radians(degrees)) * length};
}

bool AimSolver::Allowed(engine::Vector2 unit) const {
    return unit.x >= rules_.xMin && unit.x <= rules_.xMax && unit.y >= rules_.yMin && unit.y <= rules_.yMax;
}

std::optional<float> AimSolver::HeightAt(engine::Vector2 muzzle, engine::Vector2 pull, float x) const {
    const engine::Vector2 d = DirectionOf(pull);
    if (d.x <= 0.0f || rules_.step <= 0.0f) return std::nullopt;
    engine::Vector2 at = muzzle + d;
    engine::Vector2 velocity = d * SpeedOf(pull);
    if (x < at.x) return std::nullopt;  // behind where the bullet starts
    for (float t = 0.0f; t < rules_.lifetime; t += rules_.step) {
        const engine::Vector2 before = at;
        // Velocity changes before position; the other order would lift the whole path a little.
        velocity.y += rules_.gravity * rules_.step;
        at += velocity * rules_.step;
        if (at.x >= x) {
            const float share = (x - before.x) / (at.x - before.x);
            const float y = before.y + (at.y - before.y) * share;
            return y >= rules_.groundHeight ? std::optional<float>(y) : std::nullopt;
        }
        if (at.y < rules_.groundHeight) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> AimSolver::ShareThrough(engine::Vector2 muzzle, engine::Vector2 target,
                                             float degrees) const {
    // A faster bullet crosses the target's x higher; one that falls short counts as lowest.
    auto heightAt = [&](float share) {
        return HeightAt(muzzle, PullAlong(degrees, share), target.x).value_or(-1e9f);
    };
    float low = MIN_PULL_SHARE, high = 1.0f;
    // The two ends must bracket the target's height, or the halving below would close in on a pull
    // that misses.
    if (heightAt(high) < target.y || heightAt(low) > target.y) return std::nullopt;
    for (int i = 0; i < BISECTION_STEPS; ++i) {
        const float middle = 0.5f * (low + high);
        if (heightAt(middle) < target.y) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return 0.5f * (low + high);
}

std::optional<engine::Vector2> AimSolver::PullThrough(engine::Vector2 muzzle, engine::Vector2 target,
                                                      float preferredDegrees) const {
    // Outward from the preferred angle, one side then the other.
    for (float offset = 0.0f; offset <= MAX_DEGREES - MIN_DEGREES; offset += ANGLE_STEP_DEGREES) {
        for (float sign : {1.0f, -1.0f}) {
            // Offset zero is one angle, not two. From 45 the order is 45, 45.5, 44.5, 46, 44.
            if (offset == 0.0f && sign < 0.0f) continue;
            const float degrees = preferredDegrees + sign * offset;
            if (degrees > MAX_DEGREES || degrees < MIN_DEGREES) continue;
            // Angles the clamp would bend are passed over, so the bullet leaves at the angle being
            // tested.
            if (!Allowed({std::cos(Radians(degrees)), std::sin(Radians(degrees))})) continue;
            if (const std::optional<float> share = ShareThrough(muzzle, target, degrees))
                return PullAlong(degrees, *share);
        }
    }
    return std::nullopt;
}

}  // namespace game
