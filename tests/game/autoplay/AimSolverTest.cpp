// The scripted player's ballistics: the pull it solves sends its bullet through the point asked
// for, within the aim's limits, and the battle scene's real shot, pulled by a finger, flies where
// the solver said it would.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/autoplay/AimSolver.h"
#include "game/battle/bullets/BulletController.h"
#include "tests/content/BattleTurnScene.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::Vector2;
using game::AimRules;
using game::AimSolver;

// The battle scene's two kinds of aim: arcs and flat shots.
const AimRules ARC{.minSpeed = 5, .maxSpeed = 20, .maxPull = 0.5f, .xMin = 0.15f, .yMin = -0.1f};
const AimRules FLAT{.minSpeed = 10, .maxSpeed = 27, .maxPull = 0.5f, .xMin = 0.15f, .yMin = -0.1f};

float DegreesOf(Vector2 v) {
    return std::atan2(v.y, v.x) * engine::Mathf::RAD2DEG;
}

TEST(AimSolverTest, TheSolvedPullCrossesTheTargetWithinTheAimsLimits) {
    struct Case {
        const char* name;
        AimRules rules;
        Vector2 muzzle, target;
        float preferred;
        bool keepsPreferred;  // the preferred angle itself reaches the target
    };
    const std::vector<Case> cases = {
        {"near, level", ARC, {-6, 1}, {7, 2}, 45, true},
        {"far: too far for 60 degrees, nearer 45", ARC, {-19, 1}, {19, 1.5f}, 60, false},
        {"flat shot across the field", FLAT, {-7, 1.2f}, {13, 2}, 20, true},
        {"too close for the flat shot's slowest speed at 20 degrees", FLAT, {-1, 1}, {2, 1}, 20, false},
        {"high above, steep only", ARC, {-6, 1}, {0, 8}, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AimSolver solver(c.rules);
        const std::optional<Vector2> pull = solver.PullThrough(c.muzzle, c.target, c.preferred);
        ASSERT_TRUE(pull.has_value());
        const std::optional<float> height = solver.HeightAt(c.muzzle, *pull, c.target.x);
        ASSERT_TRUE(height.has_value());
        EXPECT_NEAR(*height, c.target.y, 0.02f);
        EXPECT_LE(engine::Magnitude(*pull), c.rules.maxPull + 1e-4f);
        EXPECT_GE(engine::Magnitude(*pull), AimSolver::MIN_PULL_SHARE * c.rules.maxPull - 1e-4f);
        const Vector2 d = solver.DirectionOf(*pull);
        EXPECT_GE(d.x, c.rules.xMin);
        EXPECT_GE(d.y, c.rules.yMin);
        if (c.keepsPreferred) {
            EXPECT_NEAR(DegreesOf(*pull), c.preferred, 1e-3f);
        } else {
            EXPECT_GT(std::fabs(DegreesOf(*pull) - c.preferred), 1.0f);
        }
    }
}

TEST(AimSolverTest, NoPullForATargetOutOfReachOrBehindTheMuzzle) {
    const AimSolver solver(ARC);
    EXPECT_FALSE(solver.PullThrough({0, 1}, {200, 1}, 45).has_value());  // past the fastest arc
    EXPECT_FALSE(solver.PullThrough({0, 1}, {-5, 1}, 45).has_value());   // the aim never turns back
    EXPECT_FALSE(solver.PullThrough({0, 1}, {5, 60}, 45).has_value());   // above the highest arc
}

TEST(AimSolverTest, APullOfTheAimsOwnRulesGivesItsSpeedAndClampedDirection) {
    const AimSolver solver(ARC);
    EXPECT_FLOAT_EQ(solver.SpeedOf({0.25f, 0}), 12.5f);
    EXPECT_FLOAT_EQ(solver.SpeedOf({0.8f, 0}), 20.0f);  // the pull is limited to the full pull
    EXPECT_EQ(solver.DirectionOf({0, 0}), Vector2(0, 0));
    // Straight down clamps to the smallest x toward the other side and the lowest y, then flies
    // along that direction normalised; straight back flies level.
    const Vector2 down = solver.DirectionOf({0, -1});
    EXPECT_NEAR(down.x, 0.15f / std::hypot(0.15f, 0.1f), 1e-5f);
    EXPECT_NEAR(down.y, -0.1f / std::hypot(0.15f, 0.1f), 1e-5f);
    EXPECT_EQ(solver.DirectionOf({-1, 0}), Vector2(1, 0));
}

class AimSolverSceneTest : public battle_test::BattleTurnScene {
protected:
    game::AimRules SceneRules() {
        const game::DragManager& aim = Aim();
        return {.minSpeed = aim.minLaunchSpeed,
                .maxSpeed = aim.maxLaunchSpeed,
                .maxPull = aim.maxPullDistance,
                .xMin = aim.xMinOffet,
                .xMax = aim.xMaxOffet,
                .yMin = aim.yMinOffet,
                .yMax = aim.yMaxOffet,
                .gravity = engine::Physics::gravity.y,
                .step = engine::Time::fixedDeltaTime(),
                .groundHeight = game::BulletController::GROUND_HEIGHT,
                .lifetime = game::BulletController::UNGUIDED_LIFETIME};
    }

    // The bullet's height where it crosses `x`, followed frame by frame; none if it ended first.
    std::optional<float> FlightHeightAt(float x) {
        auto bullets = engine::FindObjectsOfType<game::BulletController>();
        if (bullets.size() != 1) return std::nullopt;
        engine::Ref<game::BulletController> bullet(bullets.front());
        engine::Vector3 before = bullet->transform().position();
        for (int frame = 0; frame < 600 && bullet; ++frame) {
            test.RunFrames(1);
            if (!bullet) break;
            const engine::Vector3 at = bullet->transform().position();
            if (at.x >= x) return before.y + (at.y - before.y) * (x - before.x) / (at.x - before.x);
            before = at;
        }
        return std::nullopt;
    }
};

TEST_F(AimSolverSceneTest, AFingerPullingTheSolvedPullSendsTheRealBulletThroughTheTarget) {
    struct Case {
        const char* kind;
        int opposingArea;
        float preferred;
    };
    const std::vector<Case> cases = {{"CopRookie", 0, 45}, {"CopRookie", 2, 55}, {"CopSniper", 1, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at opposing area " + std::to_string(c.opposingArea));
        SetUp();
        Place(*playerAreas[0], c.kind, 1);
        PlaceOpposing(c.opposingArea, "ProRookie", 2);
        StartFight(battle_test::TurnType::Player);
        TapSelect(*playerAreas[0]);

        const engine::Vector3 muzzle = Aim().LiveSquad().front()->characterVisual->bulletSpawnPos->position();
        // Over the top of the area's hit box, so that the bullet flies on past it.
        const Vector2 target{opposingAreas[size_t(c.opposingArea)]->transform().position().x, 5.0f};
        const AimSolver solver(SceneRules());
        const std::optional<Vector2> pull = solver.PullThrough({muzzle.x, muzzle.y}, target, c.preferred);
        ASSERT_TRUE(pull.has_value());

        Pull(-*pull * float(test.platform().ScreenSize().x), 12);
        testing_support::ScriptedRandom exactSpeed({0.5});  // the shot's speed spread drawn at 1
        test.Release();
        const std::optional<float> height = FlightHeightAt(target.x);
        ASSERT_TRUE(height.has_value());
        EXPECT_NEAR(*height, target.y, 0.1f);
    }
}

}  // namespace
