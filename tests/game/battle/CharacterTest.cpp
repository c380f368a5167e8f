/*
 * Drives single units through hits, deaths and round ends in a simulated battle scene, and checks
 * what the player would see along with the counts kept behind it. Each test places a unit with the
 * base scene's helpers, hits it through its health controller and then advances simulated time.
 * Bookkeeping is checked directly after the call, before a frame runs, while bars, texts, jumps
 * and removal are checked after a set time. A plain reference to a unit may be used just while the
 * unit exists, so tests that outlast one hold a Ref and test that instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/framework/rendering/KaltoShaderUtilities.h"
#include "tests/game/battle/BattleUnitScene.h"

namespace game {
namespace {

using battle_test::BattleUnitScene;
using engine::Ref;
using engine::Vector3;

// Counts the destruction of the object it sits on.
class DestroyProbe : public engine::Component {
public:
    // Must be set right after the component is added, since OnDestroy writes through it without a
    // null check. The counter has to outlive the object.
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

class CharacterTest : public BattleUnitScene {
protected:
    CharacterHealthController& Health(CharController& unit) { return *unit.healthController; }
    engine::Transform& Panel(CharController& unit) { return *Health(unit).damageTextPanel; }
    engine::Text& HitText(CharController& unit) {
        return *Panel(unit).gameObject().GetComponentInChildren<engine::Text>(true);
    }
    CharacterSpriteMaterialOverrider& Sprite(CharController& unit) {
        // Looks at the first overrider alone; at() throws if the visual has none.
        return *unit.characterVisual->spriteMaterialOverriders.at(0);
    }
};

TEST_F(CharacterTest, AHitShowsItsTruncatedDamageEasesTheBarAndPulsesTwice) {
    CharController& unit = OnePlayerUnit(*foot);
    CharacterHealthController& health = Health(unit);
    EXPECT_FLOAT_EQ(health.maxHealth, 100.0f);
    EXPECT_FALSE(health.slider->gameObject().activeSelf());

    health.TakeDamage(12.7f);
    EXPECT_TRUE(health.slider->gameObject().activeSelf());
    EXPECT_TRUE(Panel(unit).gameObject().activeSelf());
    // The text drops the fraction: 12.7 shows as -12, where rounding would show -13.
    EXPECT_EQ(HitText(unit).text, "-12");

    // Seeded with the value straight after the hit, then extended on a change, so the list holds
    // steps and not frames. Two pulses read as 1, 0, 1, 0, however many frames each step lasts.
    std::vector<float> pulses{Sprite(unit).GetPulse()};
    for (int frame = 0; frame < 15; ++frame) {
        test.RunFrames(1);
        if (Sprite(unit).GetPulse() != pulses.back()) pulses.push_back(Sprite(unit).GetPulse());
    }
    EXPECT_EQ(pulses, (std::vector<float>{1, 0, 1, 0}));
    EXPECT_FALSE(Sprite(unit).pulseRoutine.IsRunning());

    // The 15 frames above took the first quarter second, so the bar is caught midway through its
    // ease.
    test.RunSeconds(0.25);  // half of the second
    // The bar loses the full damage, unlike the text: (100 - 12.7) / 100 = 0.873. Halfway through
    // it must lie strictly between that and 1.
    EXPECT_GT(health.slider->value(), 0.873f);
    EXPECT_LT(health.slider->value(), 1.0f);
    EXPECT_NEAR(Panel(unit).position().y, 4.5f, 0.1f);
    test.RunSeconds(0.55);
    EXPECT_NEAR(health.slider->value(), 0.873f, 1e-4f);
    EXPECT_TRUE(Panel(unit).gameObject().activeSelf());  // the text fades for 1.5 s
    // About 1.6 s have now passed since the hit, just beyond the 1.5 s fade, so the panel must be
    // off again.
    test.RunSeconds(0.55);
    EXPECT_FALSE(Panel(unit).gameObject().activeSelf());
}

TEST_F(CharacterTest, ALethalHitLeavesAtOnceJumpsBackAndIsGoneASecondLater) {
    struct Side {
        bool opposing;
        float jump;  // along the unit's right
    };
    for (const Side side : {Side{false, -3.0f}, Side{true, 3.0f}}) {
        SCOPED_TRACE(side.opposing ? "opposing unit" : "player unit");
        CharController& unit = side.opposing ? OneOpposingUnit(*foot) : OnePlayerUnit(*foot);
        BaseCharacterArea& area =
            side.opposing ? static_cast<BaseCharacterArea&>(*opposingArea) : *playerArea;
        // The side has another unit elsewhere, so this death does not end the round.
        side.opposing ? Fight().IncreaseEnemyCharacterCount() : Fight().IncreasePlayerCharacterCount();
        // Read after the extra unit is counted, so the death must bring it down by exactly one.
        const int liveBefore = side.opposing ? Fight().enemyCharacterCount : Fight().playerCharacterCount;
        const Vector3 from = unit.transform().position();
        // Turns false once the unit is destroyed, which is how the end of this test sees the
        // removal.
        Ref<CharController> link(unit);

        // Exactly the full health of 100, so reaching zero is enough to die. No frame runs before
        // the checks below: leaving the area, the squad and the live count must all happen inside
        // this call.
        Health(unit).TakeDamage(100.0f);
        EXPECT_EQ(area.GetOwnedCharsCount(), 0);
        EXPECT_FALSE(area.isAreaHasCharacter);
        EXPECT_TRUE((side.opposing ? opposing->GetCharControllers(foot.get())
                                   : player->GetCharControllers(foot.get()))
                        .empty());
        EXPECT_EQ(side.opposing ? Fight().enemyCharacterCount : Fight().playerCharacterCount, liveBefore - 1);
        EXPECT_FALSE(Panel(unit).gameObject().activeSelf());
        EXPECT_FALSE(Health(unit).slider->gameObject().activeSelf());
        EXPECT_EQ(Sprite(unit).GetTint(), (engine::Color{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1}));

        test.RunSeconds(0.7);
        // The jump is over but the unit must still exist, because the next lines read its
        // transform. A fatal assertion stops the test before a dead reference is used.
        ASSERT_TRUE(link);
        EXPECT_NEAR(unit.transform().position().x, from.x + side.jump, 1e-3f);
        EXPECT_NEAR(unit.transform().position().z, from.z, 1e-3f);
        // Brings the total to 1.02 s, just past the second after which the unit is destroyed.
        test.RunSeconds(0.32);
        EXPECT_FALSE(link);
    }
}

TEST_F(CharacterTest, ADeadUnitTakesNoMoreDamageAndAUnitWithoutHealthStillDies) {
    CharController& unit = OnePlayerUnit(*foot);
    int destroyed = 0;
    unit.gameObject().AddComponent<DestroyProbe>().destroyed = &destroyed;
    const int live = Fight().playerCharacterCount;
    Health(unit).TakeDamage(200.0f);
    // The unit is already dead but not yet destroyed. If this hit counted as a second death, the
    // live count would fall by two.
    Health(unit).TakeDamage(200.0f);
    EXPECT_EQ(Fight().playerCharacterCount, live - 1);

    // Set before the next unit is placed, so that one starts with no health at all.
    troop.baseHP = 0;
    CharController& frail = OnePlayerUnit(*foot);
    Ref<CharController> link(frail);
    // Even zero damage must lead to the death check, or a unit without health would stand forever.
    Health(frail).TakeDamage(0.0f);
    EXPECT_TRUE(Health(frail).isDead);
    // Long enough for both deaths to finish; the probe sits on the first unit and must have fired
    // once.
    test.RunSeconds(1.1);
    EXPECT_FALSE(link);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CharacterTest, ALaterHitKeepsItsTextUpUntilItsOwnFadeEnds) {
    CharController& unit = OnePlayerUnit(*foot);
    Health(unit).TakeDamage(10.0f);
    // The second hit comes 0.3 s before the first text's 1.5 s fade would end.
    test.RunSeconds(1.2);
    Health(unit).TakeDamage(10.0f);
    test.RunSeconds(0.4);  // the first text's fade has ended by now
    EXPECT_TRUE(Panel(unit).gameObject().activeSelf());
    // At 1.6 s after the first hit but 0.4 s after the second, a leftover fade would have hidden
    // the text or left it faint. The new hit must start its own fade from the top.
    EXPECT_GT(HitText(unit).color.a, 0.5f);
    EXPECT_EQ(HitText(unit).text, "-10");
    // Now 1.6 s after the second hit, so its fade is over too.
    test.RunSeconds(1.2);
    EXPECT_FALSE(Panel(unit).gameObject().activeSelf());
}

TEST_F(CharacterTest, ARoundsEndRemovesEveryUnitAtOnceAndADyingOneIsDestroyedOnce) {
    CharController& standing = OnePlayerUnit(*foot);
    CharController& dying = OneOpposingUnit(*foot);
    int destroyed = 0;
    standing.gameObject().AddComponent<DestroyProbe>().destroyed = &destroyed;
    dying.gameObject().AddComponent<DestroyProbe>().destroyed = &destroyed;
    Ref<CharController> standingLink(standing), dyingLink(dying);
    Health(dying).TakeDamage(100.0f);
    // Leaves the dying unit in the middle of its one-second removal when the round ends.
    test.RunSeconds(0.2);

    SectionManager::instance->RoundFinishedEvent.Raise();
    EXPECT_EQ(playerArea->GetOwnedCharsCount(), 0);
    EXPECT_TRUE(player->charControllers.empty());
    EXPECT_TRUE(opposing->charControllers.empty());
    // The lists are emptied inside the event, but the objects themselves last a little longer,
    // here less than 0.12 s.
    EXPECT_TRUE(standingLink);
    test.RunSeconds(0.12);
    EXPECT_FALSE(standingLink);
    EXPECT_FALSE(dyingLink);
    // Runs past the moment when the dying unit's own removal was due. A removal still pending from
    // its death would show up as a third count or a logged error.
    test.RunSeconds(1.0);
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(test.log().Messages(engine::LogType::Error).empty());
}

TEST_F(CharacterTest, NoTweenOfAUnitOutlivesIt) {
    // Killed while its hit text, bar and pop still move; then removed at a round's end while hit.
    CharController& killed = OnePlayerUnit(*foot);
    Health(killed).TakeDamage(10.0f);
    // Short enough that the first hit's tweens are still running when the lethal hit lands.
    test.RunSeconds(0.2);
    Health(killed).TakeDamage(100.0f);
    test.RunSeconds(1.05);
    // The wipe-out's round result runs its own sequence; no other tween is left.
    EXPECT_EQ(engine::Tweens::TotalActive(), SectionManager::instance->panelSequence.IsActive() ? 1 : 0);

    CharController& removed = OnePlayerUnit(*foot);
    Health(removed).TakeDamage(10.0f);
    SectionManager::instance->RoundFinishedEvent.Raise();
    test.RunSeconds(0.15);
    EXPECT_EQ(engine::Tweens::TotalActive(), SectionManager::instance->panelSequence.IsActive() ? 1 : 0);
}

TEST_F(CharacterTest, TheDeathParticleStaysWhereTheUnitFellAndGoesOnceItStops) {
    CharController& unit = OnePlayerUnit(*dusty);
    Ref<engine::ParticleSystem> dust = unit.characterVisual->deathParticle;
    ASSERT_TRUE(dust);
    // Taken before the hit, because the unit jumps away as it dies and a particle still attached
    // would move with it.
    const Vector3 where = dust->transform().position();
    Health(unit).TakeDamage(100.0f);
    EXPECT_EQ(dust->transform().parent(), nullptr);
    EXPECT_TRUE(dust->isPlaying());
    test.RunSeconds(0.3);
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->transform().position(), where);
    // At 0.8 s in total the particle is gone, before the unit's own removal at one second, so it
    // is cleaned up on its own schedule.
    test.RunSeconds(0.5);
    EXPECT_FALSE(dust);
}

TEST_F(CharacterTest, OpacityLivesBesideTheTintAndSwitchesTheSurfaceOnlyWhenItCrossesOne) {
    CharacterSpriteMaterialOverrider& sprite = Sprite(OnePlayerUnit(*foot));
    const engine::Color grey{0.4f, 0.4f, 0.4f, 1.0f};
    sprite.SetTint(grey);
    struct Step {
        float alpha;
        int queue;
        bool transparent;
    };
    // Just below 1 counts as 1 on a transparent surface.
    for (const Step step : {Step{0.5f, 3000, true}, Step{0.25f, 3000, true}, Step{0.9999999f, 2000, false},
                            Step{1.0f, 2000, false}, Step{0.2f, 3000, true}}) {
        SCOPED_TRACE(step.alpha);
        sprite.SetAlpha(step.alpha);
        EXPECT_EQ(sprite.overriddenMaterial->renderQueue, step.queue);
        EXPECT_EQ(sprite.overriddenMaterial->IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"), step.transparent);
        EXPECT_FLOAT_EQ(sprite.GetAlpha(), step.alpha);
        EXPECT_EQ(sprite.GetTint(), grey);
    }
}

TEST_F(CharacterTest, ASecondHitRestartsThePulseFromItsFirstStep) {
    CharacterSpriteMaterialOverrider& sprite = Sprite(OnePlayerUnit(*foot));
    // Two pulses make four steps of 0.05 s, 1, 0, 1, 0, so a full run takes 0.2 s.
    sprite.TriggerPulse(2, 0.05f);
    test.RunSeconds(0.06);
    EXPECT_EQ(sprite.GetPulse(), 0.0f);
    sprite.TriggerPulse(2, 0.05f);
    EXPECT_EQ(sprite.GetPulse(), 1.0f);
    test.RunSeconds(0.15);
    // It is 0.21 s since the first trigger but 0.15 s since the second. A routine that carried on
    // from the first would have finished by now.
    EXPECT_TRUE(sprite.pulseRoutine.IsRunning());
    test.RunSeconds(0.1);
    EXPECT_FALSE(sprite.pulseRoutine.IsRunning());
    EXPECT_EQ(sprite.GetPulse(), 0.0f);
}

}  // namespace
}  // namespace game
