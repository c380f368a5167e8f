/*
 * Follows bullets from launch to their end: by lifetime, by landing, by homing or by hitting a
 * side's box. Each test places units, raises the first turn where a box must know its lineup,
 * fires a bullet and runs frames. Bullets, effects and units can be destroyed while frames run, so
 * tests hold them through Ref links taken before the run and check whether the link still stands.
 * The shell's damage of 10 against 100 health makes every hit readable as 90.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.h"
#include "engine/math/VectorMath.h"
#include "tests/game/battle/BattleShotScene.h"
#include "tests/support/Matchers.h"

namespace game {
namespace {

using battle_test::BattleShotScene;
using engine::Ref;
using engine::Vector3;

class BulletTest : public BattleShotScene {
protected:
    // In the order of the side's unit list, so index 0 is the unit placed first as long as none
    // has died. Dead units leave the list and are not counted.
    static std::vector<float> Healths(const EnemyCharacterSpawner& side) {
        std::vector<float> healths;
        for (const auto& unit : side.charControllers)
            healths.push_back(unit->healthController->currentHealth);
        return healths;
    }
    // Compares addresses, so the bullet must still be alive when this is asked.
    static bool Listed(const BulletController& bullet) {
        for (const auto& listed : ShootManager::instance->bullets) {
            if (listed.Get() == &bullet) return true;
        }
        return false;
    }
    // A player's bullet that enters the opposing box from above, `x` along it and `z` across it.
    BulletController& DropIntoOpposingBox(float x, float z) { return Fire({x, 8.0f, z}, {0, -20, 0}, true); }
};

TEST_F(BulletTest, AnUnguidedBulletEndsAfterFiveSecondsOfFlight) {
    BulletController& bullet = Fire({0, 30, 0}, {0.5f, 0, 0}, true);
    // Without gravity it drifts level at height 30, so that its lifetime ends it and not the
    // ground.
    bullet.rb->useGravity = false;
    Ref<BulletController> link(bullet);
    // The two waits bracket the limit: 0.05 seconds before it the bullet is there, 0.05 after it
    // is gone.
    test.RunSeconds(BulletController::UNGUIDED_LIFETIME - 0.05);
    ASSERT_TRUE(link);
    EXPECT_TRUE(Listed(bullet));
    test.RunSeconds(0.1);
    EXPECT_FALSE(link);
    EXPECT_TRUE(ShootManager::instance->bullets.empty());
}

TEST_F(BulletTest, ABulletLandingBelowTheGroundLinePlaysItsDustOnceAndEveryEffectGoesOnceStopped) {
    BulletController& bullet = Fire({0, 1, 0}, {0, -6, 0}, true);
    Ref<BulletController> link(bullet);
    // The links are taken now because the bullet can't be asked for its effects once it has gone.
    Ref<engine::ParticleSystem> dust = bullet.specialParticles.front();
    Ref<engine::ParticleSystem> spark = bullet.hitEffect;
    ASSERT_TRUE(test.RunUntil([&] { return !link; }, 120));
    EXPECT_TRUE(ShootManager::instance->bullets.empty());
    ASSERT_TRUE(dust);
    // Detached from the bullet, or it would have been destroyed along with it.
    EXPECT_EQ(dust->transform().parent(), nullptr);
    EXPECT_TRUE(dust->isPlaying());
    EXPECT_FALSE(spark);  // no hit: the spark went with the bullet
    // The template's dust loops, so it can only disappear if its release also stopped it.
    test.RunSeconds(1.0);
    EXPECT_FALSE(dust);
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>().size(), 0u);
}

TEST_F(BulletTest, FromTheTurnLimitOnBulletsHomeInAtTwentyAfterHalfASecond) {
    // Both sides need units, since a guided bullet ends when either side is empty.
    PlacePlayer(*foot, 2);
    PlaceOpposing(*foot, 2);
    GameTurnManager& turns = *GameTurnManager::instance;
    turns.turnCount = turns.maxTurnCount - 1;
    // Fired at turn 9 of 10. Guidance is settled at launch, so raising the count afterwards leaves
    // this one falling straight down, as the last check shows. The three bullets start at
    // different z to keep them apart.
    BulletController& early = Fire({0, 40, 5}, {0, 0, 0}, true);
    EXPECT_FALSE(early.isGuided);
    turns.turnCount = turns.maxTurnCount;
    BulletController& player = Fire({0, 40, 0}, {0, 0, 0}, true);
    BulletController& opposingShot = Fire({0, 40, -5}, {0, 0, 0}, false);
    EXPECT_TRUE(player.isGuided);
    EXPECT_FLOAT_EQ(player.maxHitDistance, BulletController::GUIDED_REACH);

    test.RunSeconds(BulletController::GUIDANCE_DELAY - 0.05);
    EXPECT_NEAR(player.rb->velocity.x, 0.0f, 1e-4f);  // falling like any other
    test.RunSeconds(0.1);
    const auto heading = [](const BulletController& bullet, const engine::Transform& area) {
        // From the bullet's present position to a point 1 above the area's own position, at the
        // guided speed. The bullet has moved a little since it was last steered, which the
        // tolerance of 0.05 covers.
        return engine::Normalized(area.position() + Vector3{0, 1, 0} - bullet.transform().position()) *
               BulletController::GUIDED_SPEED;
    };
    testing_support::ExpectNear(player.rb->velocity, heading(player, opposingArea->transform()), 0.05f);
    // An opposing bullet homes in on the player's area, the other way round.
    testing_support::ExpectNear(opposingShot.rb->velocity, heading(opposingShot, playerArea->transform()),
                                0.05f);
    EXPECT_NEAR(early.rb->velocity.x, 0.0f, 1e-4f);
}

TEST_F(BulletTest, AGuidedBulletEndsOnTheNextFrameOnceEitherSideHoldsNoUnit) {
    PlacePlayer(*foot, 1);
    PlaceOpposing(*foot, 1);
    GameTurnManager::instance->turnCount = GameTurnManager::instance->maxTurnCount;
    BulletController& bullet = Fire({0, 40, 0}, {0, 0, 0}, false);
    Ref<BulletController> link(bullet);
    // Past the delay and still flying, which shows that homing alone doesn't end it while both
    // sides have units.
    test.RunSeconds(BulletController::GUIDANCE_DELAY + 0.1);
    ASSERT_TRUE(link);
    // Far more than the 100 health, so the player's only unit dies and that side is empty.
    player->charControllers.front()->healthController->TakeDamage(1000.0f);
    test.RunFrames(2);
    EXPECT_FALSE(link);
    EXPECT_TRUE(ShootManager::instance->bullets.empty());
}

// A bullet ended by its lifetime or its homing lookup does nothing more in that frame, not even
// land.
TEST_F(BulletTest, ABulletEndedInItsFrameNeitherLandsNorPlaysItsGroundDust) {
    for (const bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "guided, nobody to home in on" : "unguided, past its lifetime");
        BulletController& bullet = Fire({0, 0.1f, 0}, {0, 0, 0}, true);
        // Held still just above zero, so only the timer or the homing lookup can change within the
        // frame.
        bullet.rb->isKinematic = true;
        bullet.isGuided = guided;
        // Each value is past its own limit: 1 second is beyond the guidance delay, with no units
        // placed, and 6 is beyond the unguided lifetime.
        bullet.timer = guided ? 1.0f : 6.0f;
        Ref<BulletController> link(bullet);
        Ref<engine::ParticleSystem> dust = bullet.specialParticles.front();
        test.RunFrames(1);
        EXPECT_FALSE(link);
        // Dust that had played would have been detached and would still be here.
        EXPECT_FALSE(dust);
    }
}

// Half the first-turn count, rounded to even, decides between the two rules.
TEST_F(BulletTest, HalfTheFirstTurnCountRoundsToEven) {
    // Halves that fall between two integers go to the even one: 3 gives 1.5 and so 2, 5 gives 2.5
    // and so 2, 7 gives 3.5 and so 4.
    const int halves[][2] = {{1, 0}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {7, 4}, {9, 4}};
    for (const auto& [count, half] : halves)
        EXPECT_EQ(AreaTriggerController::HalfToEven(count), half) << count;
}

TEST_F(BulletTest, BelowHalfTheFirstUnitsOfTheAreaTakeTheHitWhereverTheyStandOtherwiseOnlyThoseInReach) {
    struct Case {
        const char* name;
        // `lineup` units stand at the first turn and `killed` of them die before the shot.
        int lineup;
        int killed;
        int hitCount;
        int damaged;  // units hit by a bullet far from every unit
    };
    // Half of six is 3. Two left is below it, so the hit count of 3 is cut to the 2 units there
    // are; three left is not below it. A lineup of one halves to 0, which no count can be below.
    const Case cases[] = {
        {"six at the first turn, two left", 6, 4, 3, 2},
        {"no hit count still hits one", 6, 4, 0, 1},
        {"three of six left: the reach rule", 6, 3, 3, 0},
        {"a lineup of one: always the reach rule", 1, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceOpposing(*foot, c.lineup);
        // Must come after the placing and before the kills, since the box takes its lineup from
        // this turn.
        FirstTurn();
        // A dead unit leaves the list, so the front is a living one each time.
        for (int i = 0; i < c.killed; ++i)
            opposing->charControllers.front()->healthController->TakeDamage(1000.0f);
        shell.characterHitCount = c.hitCount;
        // The log runs on through all the cases, so only the difference belongs to this one.
        const int fewLeftLines = test.log().CountContaining(AreaTriggerController::FEW_LEFT_LINE);

        // Inside the box, across from the grid's rows: out of every unit's reach.
        BulletController& bullet = DropIntoOpposingBox(9.0f, -1.5f);
        Ref<BulletController> link(bullet);
        Ref<engine::ParticleSystem> spark = bullet.hitEffect;
        ASSERT_TRUE(test.RunUntil([&] { return !link; }, 60));
        int hurt = 0;
        // A hit of 10 kills nobody here, so every unit that was hit is still in the list to be
        // counted.
        for (float health : Healths(*opposing)) hurt += health < 100.0f;
        EXPECT_EQ(hurt, c.damaged);
        EXPECT_EQ(test.log().CountContaining(AreaTriggerController::FEW_LEFT_LINE) - fewLeftLines,
                  c.damaged > 0 ? 1 : 0);
        // Only a hit releases the spark; a bullet that damaged nobody flew on to the ground.
        EXPECT_EQ(bool(spark), c.damaged > 0);

        // Ends the round so that the next case starts with no units and a fresh binding.
        SectionManager::instance->RoundFinishedEvent.Raise();
        test.RunFrames(15);
    }
}

TEST_F(BulletTest, TheReachRuleDamagesTheUnitsNearTheImpactNearestFirstUpToTheHitCount) {
    PlaceOpposing(*foot, 4);  // at x 8 to 11 on the first row
    FirstTurn();
    // The fixture's values again, stated here because the expected healths depend on them.
    shell.characterHitCount = 2;
    shell.maxHitDistance = 1.5f;
    const Vector3 first = opposing->charControllers[0]->transform().position();
    // Landing at x 8.2, the units are 0.2, 0.8, 1.8 and 2.8 away along the row. The first two are
    // within 1.5, and they also use up the hit count.
    DropIntoOpposingBox(first.x + 0.2f, first.z);
    test.RunFrames(30);
    const std::vector<float> healths = Healths(*opposing);
    EXPECT_EQ(healths[0], 90.0f);
    EXPECT_EQ(healths[1], 90.0f);
    EXPECT_EQ(healths[2], 100.0f);
    EXPECT_EQ(healths[3], 100.0f);
}

TEST_F(BulletTest, ABulletInsideTwoBoxesInOneStepHitsOnce) {
    PlaceOpposing(*foot, 4);
    AreaTriggerController& second = AddTrigger(opposingArea->transform(), OPPOSING_BOX_X);
    // This box was added after the units were placed, so it missed their binding and is bound by
    // hand. That has to happen before the first turn.
    second.Initilaize(foot.get(), true);
    FirstTurn();
    ASSERT_TRUE(second.IsBound());
    const Vector3 first = opposing->charControllers[0]->transform().position();
    BulletController& bullet = Fire({first.x, 1, first.z}, {0, 0, 0}, true);
    // With no speed and no gravity the bullet stays where both boxes overlap, so both can meet it
    // in the same step.
    bullet.rb->useGravity = false;
    Ref<engine::ParticleSystem> spark = bullet.hitEffect;
    test.RunFrames(3);
    int hurt = 0;
    for (float health : Healths(*opposing)) {
        // A second hit would leave a unit at 80.
        EXPECT_GE(health, 90.0f);
        hurt += health < 100.0f;
    }
    EXPECT_GE(hurt, 1);
    EXPECT_TRUE(spark);  // it hit
}

TEST_F(BulletTest, OnlyABoundBoxTakesBulletsAndOnlyThoseOfTheOtherSide) {
    // Units that came without a binding: the box knows no lineup.
    player->SpawnCharactersForLoad(3, foot.get(), &PlayerGrid(), false, playerArea, true);
    test.RunFrames(15);
    ASSERT_FALSE(playerTrigger->IsBound());
    const Vector3 at = player->charControllers.front()->transform().position();
    // An opposing bullet is one the player's box would take, so only the missing binding can keep
    // it from hitting.
    BulletController& stray = Fire({at.x, 1, at.z}, {0, 0, 0}, false);
    stray.rb->useGravity = false;
    test.RunFrames(3);
    EXPECT_FALSE(stray.isHit);

    PlaceOpposing(*foot, 2);
    FirstTurn();
    const Vector3 own = opposing->charControllers.front()->transform().position();
    // The reverse case: this box is bound, but the bullet belongs to its own side.
    BulletController& friendly = Fire({own.x, 1, own.z}, {0, 0, 0}, false);
    friendly.rb->useGravity = false;
    test.RunFrames(3);
    EXPECT_FALSE(friendly.isHit);
    for (float health : Healths(*opposing)) EXPECT_EQ(health, 100.0f);
}

TEST_F(BulletTest, ABoxBoundTwiceInARoundListensOnceAndTheRoundsEndLetsGoOfIt) {
    GameTurnManager& turns = *GameTurnManager::instance;
    // Other objects listen too, so the box's share is measured against this count.
    const size_t listeners = turns.TurnChangedEvent.Count();
    PlaceOpposing(*foot, 3);
    PlaceOpposing(*foot, 2);
    // One more and not two: the second placing reuses the first one's subscription.
    EXPECT_EQ(turns.TurnChangedEvent.Count(), listeners + 1);
    FirstTurn();
    const Vector3 sized = opposingTrigger->Trigger->transform().localScale();
    EXPECT_GT(sized.x, 1.0f);
    EXPECT_FLOAT_EQ(sized.y, AreaTriggerController::FOOT_HEIGHT);

    SectionManager::instance->RoundFinishedEvent.Raise();
    EXPECT_EQ(turns.TurnChangedEvent.Count(), listeners);
    EXPECT_FALSE(opposingTrigger->IsBound());
    // A turn raised after the round must not resize the box, because it no longer listens.
    turns.TurnChangedEvent.Raise(TurnType::Player, 1);
    testing_support::ExpectNear(opposingTrigger->Trigger->transform().localScale(), sized, 1e-6f);
}

TEST_F(BulletTest, ABoxSizesToItsGridsFillAndAGridOfNoPointsCountsAsEmpty) {
    PlaceOpposing(*vehicle, 2);
    FirstTurn();
    // The grid has 4 x 5 = 20 points, and the fill is the share of them in use.
    const float fill = float(opposingGrid->spawnCount) / 20.0f;
    EXPECT_GT(fill, 0.0f);
    testing_support::ExpectNear(opposingTrigger->Trigger->transform().localScale(),
                                {opposingTrigger->Remap(fill), AreaTriggerController::VEHICLE_HEIGHT, 1.0f},
                                1e-5f);

    SectionManager::instance->RoundFinishedEvent.Raise();
    test.RunFrames(15);
    PlaceOpposing(*foot, 2);
    // Set after the placing, which needs real points. The grid then counts 0 x 5 = 0 points, a
    // total the fill can't be divided by, and the box must take its size for an empty grid.
    opposingGrid->width = 0;
    FirstTurn();
    EXPECT_FLOAT_EQ(opposingTrigger->Trigger->transform().localScale().x, opposingTrigger->Remap(0.0f));
}

TEST_F(BulletTest, AHitPlaysTheSparkFiveTimesLargerAndTheDustThenBothGoOnceStopped) {
    PlaceOpposing(*foot, 2);
    FirstTurn();
    const Vector3 first = opposing->charControllers[0]->transform().position();
    BulletController& bullet = DropIntoOpposingBox(first.x, first.z);
    Ref<BulletController> link(bullet);
    Ref<engine::ParticleSystem> spark = bullet.hitEffect;
    Ref<engine::ParticleSystem> dust = bullet.specialParticles.front();
    ASSERT_TRUE(test.RunUntil([&] { return !link; }, 60));
    // Asserted, because the lines below go through both links.
    ASSERT_TRUE(spark && dust);
    EXPECT_EQ(spark->transform().parent(), nullptr);
    // With no parent left, the local scale is also the size in the world.
    testing_support::ExpectNear(spark->transform().localScale(), Vector3(BulletController::HIT_EFFECT_SCALE),
                                1e-5f);
    EXPECT_TRUE(spark->isPlaying() && dust->isPlaying());
    // Both effects loop in the template, so their going shows that each was stopped after its
    // release.
    test.RunSeconds(1.0);
    EXPECT_FALSE(spark);
    EXPECT_FALSE(dust);
}

}  // namespace
}  // namespace game
