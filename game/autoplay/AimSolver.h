#pragma once
// The scripted player's ballistics: which slingshot pull sends a bullet through a point of the
// field. It follows the aim's rules as the scene sets them: the launch speed grows linearly with
// the pull up to the full pull, the direction is the pull's own, clamped per component and
// normalised again for the flight; the bullet starts one unit ahead of the muzzle and flies in
// the x-y plane under gravity, integrated in fixed steps as the physics does, until it falls
// below the ground height or its lifetime ends. A plain value; nothing of the scene is kept.

#include <optional>

#include "engine/math/Math.h"

namespace game {

struct AimRules {
    float minSpeed = 5.0f;
    float maxSpeed = 20.0f;
    float maxPull = 0.5f;  // screen widths
    float xMin = -1.0f, xMax = 1.0f;
    float yMin = -1.0f, yMax = 1.0f;
    float gravity = -9.81f;
    float step = 0.02f;  // seconds of one physics step
    float groundHeight = 0.2f;
    float lifetime = 5.0f;
};

class AimSolver {
public:
    // Pulls shorter than this share of the full pull have no direction worth trusting.
    static constexpr float MIN_PULL_SHARE = 0.04f;
    static constexpr float ANGLE_STEP_DEGREES = 0.5f;
    static constexpr int BISECTION_STEPS = 32;

    explicit AimSolver(const AimRules& rules) : rules_(rules) {}

    // The pull (press minus finger, in screen widths) whose bullet from `muzzle` crosses `target`
    // with the launch angle nearest `preferredDegrees`; none when no allowed pull reaches it.
    std::optional<engine::Vector2> PullThrough(engine::Vector2 muzzle, engine::Vector2 target,
                                               float preferredDegrees) const;
    // The height at which the bullet of `pull` first crosses `x`; none when `x` lies behind where the
    // bullet starts, or when it falls or ends first.
    std::optional<float> HeightAt(engine::Vector2 muzzle, engine::Vector2 pull, float x) const;

    float SpeedOf(engine::Vector2 pull) const;
    // The flight direction, unit length, or zero for a pull without one.
    engine::Vector2 DirectionOf(engine::Vector2 pull) const;
    // The pull of `share` of the full pull along `degrees`.
    engine::Vector2 PullAlong(float degrees, float share) const;
    const AimRules& rules() const { return rules_; }

private:
    bool Allowed(engine::Vector2 unit) const;
    // The share of the full pull along `degrees` that reaches `target`, or none.
    std::optional<float> ShareThrough(engine::Vector2 muzzle, engine::Vector2 target, float degrees) const;

    AimRules rules_;
};

}  // namespace game
