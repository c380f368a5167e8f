/*
 * Checks the opposing side's shooting, from the choice to hit or miss through aiming and launching
 * to the damage dealt. Miss chance and streak limits belong to the area, while the running streaks
 * are held by the EnemyShootHandler singleton, so tests set both before a shot.
 * SelectAreaForShooting settles the outcome and the target at once and fires after a delay, which
 * lets most checks read the aim and cancel. Launch velocities are checked as plain arithmetic,
 * without a bullet in flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/Physics.h"
#include "tests/game/battle/BattleShotScene.h"
#include "tests/support/Matchers.h"
#include "tests/support/ScriptedRandom.h"

namespace game {
namespace {

using battle_test::BattleShotScene;
using engine::Vector3;

class OpponentTest : public BattleShotScene {
protected:
    OpponentTest() {
        // Keeps creation steps waiting until the target and the miss points are wired up.
        engine::ConstructionScope scope;
        engine::Transform& area = opposingArea->transform();
        opposingArea->Target = &battle_test::Child(area, "Target").transform();
        // Placed far to the side, so that an aim at it cannot be confused with one at the player
        // area's box.
        missPoint = &battle_test::Child(area, "MissTarget", {-25, 0, 0}).transform();
        opposingArea->missTargets = {missPoint};
    }

    EnemyShootHandler& Side() { return *EnemyShootHandler::instance; }

    // One shot aimed at the player area's box; returns whether it was aimed to miss.
    bool AimOnce(double roll) {
        // A miss raises this counter and a hit resets it to 0, so comparing before and after tells
        // the two apart from any starting streak.
        const int misses = Side().missCount;
        {
            // The roll, the miss point (or the apex for a hit), the apex.
            testing_support::ScriptedRandom draws({roll, 0.5, 0.5});
            opposingArea->SelectAreaForShooting(engine::Ref<engine::Transform>(&playerTrigger->transform()),
                                                false);
        }
        // Stops the shot before it fires, so cases can follow each other without bullets or a
        // selection left over.
        opposingArea->CancelShot();
        return Side().missCount > misses;
    }

    engine::Transform* missPoint = nullptr;
};

TEST_F(OpponentTest, StreaksLongerThanTheLevelAllowsForceTheNextShot) {
    PlacePlayer(*foot, 3);
    PlaceOpposing(*foot, 2);
    struct Case {
        const char* name;
        float missChance;
        int maxHits, maxMisses;
        int hitStreak, missStreak;
        double roll;
        bool miss;
    };
    // A shot misses when its roll is below the chance. A streak has to exceed its limit, not just
    // reach it, to replace the roll: too many hits make it 0 and too many misses make it 1. The
    // comparison stays strict, so 0 < 0 is still a hit at a chance of 0, and 1 < 1 is still a hit
    // at a chance of 1.
    const Case cases[] = {
        {"a roll under the chance misses", 0.5f, 2, 1, 0, 0, 0.2, true},
        {"a roll at the chance hits", 0.5f, 2, 1, 0, 0, 0.5, false},
        {"three hits over a limit of two force a miss", 0.5f, 2, 1, 3, 0, 0.9, true},
        {"two misses over a limit of one force a hit", 0.5f, 2, 1, 0, 2, 0.1, false},
        {"streaks at their limits are not forced", 0.5f, 2, 1, 2, 0, 0.9, false},
        {"no miss chance: a forced roll of 0 still hits", 0.0f, 2, 1, 3, 0, 0.9, false},
        {"a forced roll of 1 hits even at a miss chance of 1", 1.0f, 2, 1, 0, 2, 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opposingArea->misschance = c.missChance;
        opposingArea->maxHitCount = c.maxHits;
        opposingArea->maxMissCount = c.maxMisses;
        // Overwritten for each case, since the previous shot has changed both streaks.
        Side().hitCount = c.hitStreak;
        Side().missCount = c.missStreak;
        const bool missed = AimOnce(c.roll);
        EXPECT_EQ(missed, c.miss);
        // Each outcome extends its own streak by one and clears the other: three hits and then a
        // forced miss leave 0 hits and 1 miss.
        EXPECT_EQ(Side().hitCount, c.miss ? 0 : c.hitStreak + 1);
        EXPECT_EQ(Side().missCount, c.miss ? c.missStreak + 1 : 0);
        const Vector3 aimed = c.miss ? missPoint->position() : playerTrigger->transform().position();
        testing_support::ExpectNear(opposingArea->Target->position(), aimed, 1e-5f);
        // Misses fly higher arcs, between 5 and 9, and hits stay between 4 and 5.
        EXPECT_GE(opposingArea->maxHeight, c.miss ? 5.0f : 4.0f);
        EXPECT_LE(opposingArea->maxHeight, c.miss ? 9.0f : 5.0f);
    }
    // One line is logged per shot: the first and third cases miss and the other five hit.
    EXPECT_EQ(test.log().CountContaining(EnemyCharacterAreaController::MISS_LINE), 2);
    EXPECT_EQ(test.log().CountContaining(EnemyCharacterAreaController::HIT_LINE), 5);
}

TEST_F(OpponentTest, AMissWithNoPointToMissAtIsAimedAndCountedAsAHit) {
    PlacePlayer(*foot, 3);
    PlaceOpposing(*foot, 2);
    // A roll of 0 against a chance of 1 asks for a miss, but there is nowhere to send it. The shot
    // must then count as the hit it really is, or the streaks would no longer match what was
    // fired.
    opposingArea->missTargets.clear();
    opposingArea->misschance = 1.0f;
    Side().missCount = 0;
    Side().hitCount = 1;
    EXPECT_FALSE(AimOnce(0.0));
    EXPECT_EQ(Side().hitCount, 2);
    EXPECT_EQ(Side().missCount, 0);
    testing_support::ExpectNear(opposingArea->Target->position(), playerTrigger->transform().position(),
                                1e-5f);
}

TEST_F(OpponentTest, TheSquadAimsForTwoSecondsThenEveryLiveUnitFiresAnArcThroughTheTarget) {
    PlacePlayer(*foot, 3);
    PlaceOpposing(*foot, 3);
    FirstTurn();
    // No roll lies below 0, so the shot is sure to be aimed at the box.
    opposingArea->misschance = 0.0f;
    opposingArea->SelectAreaForShooting(engine::Ref<engine::Transform>(&playerTrigger->transform()), true);
    EXPECT_TRUE(opposingArea->isSelected);
    // Kills one of the three while they aim. The shooters must be counted when firing, not when
    // aiming began, hence two bullets below.
    opposing->charControllers.front()->healthController->TakeDamage(1000.0f);  // a stray hit
    test.RunSeconds(EnemyCharacterAreaController::AIM_SECONDS - 0.05);
    EXPECT_TRUE(engine::FindObjectsOfType<BulletController>().empty());
    // Carries the clock over the last 0.05 s of aiming, so the volley is caught just after launch.
    test.RunFrames(4);
    const std::vector<BulletController*> bullets = engine::FindObjectsOfType<BulletController>();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_TRUE(ShootManager::instance->isBulletCamActive);
    for (BulletController* bullet : bullets) {
        EXPECT_FALSE(bullet->isPlayerBullet);
        EXPECT_FLOAT_EQ(bullet->damage, opposingArea->damage);
    }
}

TEST_F(OpponentTest, LaunchVelocitiesArcThroughTheTargetAndStayFiniteWhereThePartsFormulaWouldNot) {
    const float g = std::fabs(engine::Physics::gravity.y);
    // Where the bullet is after `t` seconds under gravity.
    const auto at = [&](Vector3 origin, Vector3 v, float t) {
        return origin + v * t + Vector3{0, -0.5f * g * t * t, 0};
    };
    struct Case {
        const char* name;
        Vector3 target, origin;
        float height;
    };
    // The second target sits at 9, above the requested apex of 1 + 4 = 5. The third asks for no
    // height between two equal levels, which leaves a flight time of zero if rise and fall are
    // computed separately.
    const Case cases[] = {
        {"an arc over level ground", {-12, 1, 2}, {6, 1.05f, 2}, 4.0f},
        {"a target above the apex", {-12, 9, 0}, {6, 1, 0}, 4.0f},
        {"no apex, on level ground", {-3, 1, 0}, {3, 1, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 v = EnemyCharacterAreaController::CalculateVelocity(c.target, c.origin, c.height);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        // Horizontal speed is constant, so the x distance gives the flight time: in the first case
        // -18 divided by a negative v.x. A wrong direction makes it negative and fails the next
        // line.
        const float time = (c.target.x - c.origin.x) / v.x;
        ASSERT_GT(time, 0.0f);
        testing_support::ExpectNear(at(c.origin, v, time), c.target, 1e-3f);
        // The launch speed upwards is spent after v.y * v.y / (2 * g) of climb. The arc must reach
        // the requested height or the target, whichever is higher: 9 in the second case, not 5.
        const float apex = c.origin.y + v.y * v.y / (2.0f * g);
        EXPECT_GE(apex + 1e-3f, std::max(c.origin.y + c.height, c.target.y));
    }

    // Gravity is global, so it is put back right after the one call that needs it at zero.
    const Vector3 saved = engine::Physics::gravity;
    engine::Physics::gravity = {0, 0, 0};
    const Vector3 straight = EnemyCharacterAreaController::CalculateVelocity({-3, 2, 1}, {3, 1, 1}, 5.0f);
    engine::Physics::gravity = saved;
    // Without gravity there is no arc, and the requested height of 5 plays no part. The offset (-3
    // + -3, 2 - 1, 1 - 1) = (-6, 1, 0) is simply covered in a fixed time.
    testing_support::ExpectNear(
        straight, Vector3{-6, 1, 0} / EnemyCharacterAreaController::STRAIGHT_FLIGHT_SECONDS, 1e-5f);
}

TEST_F(OpponentTest, TheRoundsDamageIsTheMeanBaseDamageOfThePlayersSquadsAndZeroWithoutOne) {
    PlaceOpposing(*foot, 2);
    opposingArea->damagePercantage = 0.5f;
    // A leftover value that the next turn must replace with 0 instead of keeping.
    opposingArea->damage = 7.0f;
    troop.baseDamage = 20;
    FirstTurn();
    EXPECT_FLOAT_EQ(opposingArea->damage, 0.0f);  // no occupied player area: no mean

    PlacePlayer(*foot, 2);
    FirstTurn();
    // 20 * (1 + 0.5) = 30. The squad's two units do not double it, because the mean is taken over
    // squads.
    EXPECT_FLOAT_EQ(opposingArea->damage, 30.0f);
}

TEST_F(OpponentTest, TheNearestOpposingAreaIsTheClosestThatHoldsUnits) {
    engine::Transform& probe = battle_test::Child(playerArea->transform(), "Probe").transform();
    // The area exists but is empty, so it does not qualify. Placing one unit is all that changes
    // before the second call.
    EXPECT_EQ(Side().GetNearestEnemyArea(probe), nullptr);
    PlaceOpposing(*foot, 1);
    EXPECT_EQ(Side().GetNearestEnemyArea(probe), opposingArea);
}

}  // namespace
}  // namespace game
