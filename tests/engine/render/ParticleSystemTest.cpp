/*
 * Checks the course of a particle run: play, emission, the death of the particles, then a single
 * stop action. A run is over once emission has ended and no particle is left, so after a plain
 * Stop a system can be neither playing nor stopped. The tests build the same small burst, change a
 * few settings, step the world and look at the state, the particle count or the number of stop
 * callbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Sits on the same object as the particle system and counts the callbacks, so a test can tell one
// call from none or from several.
class StopCounter : public Component {
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    // A one-second, non-looping burst of `count` particles living half a second.
    ParticleSystem& MakeBurst(GameObject& object, int count = 12) {
        // Without the scope a new system would start playing inside AddComponent, as the
        // playOnAwake check further down shows, before the settings below were in place.
        ConstructionScope scope;  // settings first, then its creation steps
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.main.playOnAwake = false;
        system.main.loop = false;
        system.main.duration = 1.0f;
        system.main.startLifetime = 0.5f;
        // With no steady emission the particles come from the burst alone, which makes the counts
        // exact.
        system.emission.rateOverTime = 0;
        system.emission.bursts = {ParticleBurst{0.0f, count}};
        return system;
    }
    testing_support::TestWorld test;
};

TEST_F(ParticleSystemTest, ABurstPlaysOutAndTheStopCallbackFiresOnce) {
    GameObject& object = GameObject::Create("Effect");
    StopCounter& counter = object.AddComponent<StopCounter>();
    ParticleSystem& system = MakeBurst(object);
    system.main.stopAction = ParticleSystemStopAction::Callback;
    EXPECT_TRUE(system.isStopped());

    system.Play();
    EXPECT_TRUE(system.isPlaying());
    test.RunFrames(1);
    EXPECT_EQ(12, system.particleCount());
    // Taken by value, so it keeps the age and position of this frame while the system's own
    // particle moves on.
    const Particle first = system.particles().front();
    test.RunFrames(1);
    EXPECT_GT(system.particles().front().age, first.age);
    EXPECT_NE(first.position, system.particles().front().position);  // particles move

    // Particles die after 0.5 s; emission ends after the 1 s duration; then the run is over.
    test.RunSeconds(0.75);
    // About 0.78 s have passed: more than the 0.5 s lifetime but less than the 1 s duration. An
    // empty system is therefore still playing, and the callback must wait.
    EXPECT_EQ(0, system.particleCount());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_EQ(0, counter.stops);
    test.RunSeconds(0.5);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(1, counter.stops);
    test.RunSeconds(2);
    EXPECT_EQ(1, counter.stops);
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionAndClearingEndsTheRunAtTheNextStep) {
    GameObject& object = GameObject::Create("Effect");
    StopCounter& counter = object.AddComponent<StopCounter>();
    ParticleSystem& system = MakeBurst(object);
    system.main.stopAction = ParticleSystemStopAction::Callback;
    // A looping system does not finish by itself, so the end of this run has to come from Stop.
    system.main.loop = true;
    system.emission.rateOverTime = 60;

    system.Play();
    test.RunFrames(3);
    system.Stop();  // particles live on
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.isStopped());
    const int alive = system.particleCount();
    test.RunFrames(1);
    // Particles may die in this frame but none may be born, so the count can fall or stay but not
    // rise.
    EXPECT_LE(system.particleCount(), alive);
    EXPECT_EQ(0, counter.stops);
    // 0.6 s outlasts the 0.5 s lifetime, so the last particle is gone and the run ends with its
    // callback.
    test.RunSeconds(0.6);
    EXPECT_EQ(1, counter.stops);

    system.Play();
    test.RunFrames(2);
    // Clearing removes the particles too, so the system counts as stopped right away; the callback
    // is expected once the next frame has run.
    system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system.isStopped());
    test.RunFrames(1);
    EXPECT_EQ(2, counter.stops);
    test.RunFrames(5);
    EXPECT_EQ(2, counter.stops);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    GameObject& disabled = GameObject::Create("Disabled");
    MakeBurst(disabled).main.stopAction = ParticleSystemStopAction::Disable;
    GameObject& destroyed = GameObject::Create("Destroyed");
    MakeBurst(destroyed).main.stopAction = ParticleSystemStopAction::Destroy;
    // The Ref turns false when its object is destroyed. The plain reference must not be used after
    // that.
    Ref<GameObject> destroyedRef(destroyed);
    disabled.GetComponent<ParticleSystem>()->Play();
    destroyed.GetComponent<ParticleSystem>()->Play();

    test.RunSeconds(1.1);
    EXPECT_FALSE(disabled.activeSelf());
    EXPECT_FALSE(destroyedRef);
}

TEST_F(ParticleSystemTest, NoStopActionWithoutARunOrWhenTheObjectIsDeactivated) {
    GameObject& object = GameObject::Create("Effect");
    StopCounter& counter = object.AddComponent<StopCounter>();
    ParticleSystem& system = MakeBurst(object);
    system.main.stopAction = ParticleSystemStopAction::Callback;

    system.Stop();
    system.Emit(3);  // loose particles are not a run
    test.RunSeconds(1);
    EXPECT_EQ(0, counter.stops);

    system.Play();
    test.RunFrames(2);
    // Deactivating the object drops its particles and ends the run without a stop action, even
    // when time passes afterwards.
    object.SetActive(false);
    EXPECT_EQ(0, system.particleCount());
    test.RunSeconds(2);
    EXPECT_EQ(0, counter.stops);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndChildrenFollowTheirParent) {
    GameObject& parent = GameObject::Create("Parent");
    ParticleSystem& root = MakeBurst(parent);
    GameObject& child = GameObject::Create("Child", &parent.transform());
    ParticleSystem& inner = MakeBurst(child);
    EXPECT_FALSE(root.isPlaying());

    // Passing false plays this system alone. By default both Play and Stop reach the systems on
    // child objects as well.
    root.Play(false);
    EXPECT_FALSE(inner.isPlaying());
    root.Play();
    EXPECT_TRUE(inner.isPlaying());
    root.Stop();
    EXPECT_FALSE(inner.isPlaying());

    GameObject& automatic = GameObject::Create("Automatic");
    EXPECT_TRUE(automatic.AddComponent<ParticleSystem>().isPlaying());  // playOnAwake by default
}

TEST_F(ParticleSystemTest, LoopingSystemsRepeatTheirBurstsAndLeaveTheGlobalRandomAlone) {
    GameObject& object = GameObject::Create("Loop");
    ParticleSystem& system = MakeBurst(object, 5);
    system.main.loop = true;
    // A lifetime of 10 s outlasts the test, so nothing dies and the bursts add up: 3 runs of 5
    // particles give 15.
    system.main.startLifetime = 10;
    system.Play();
    const uint64_t draws = Random::DrawCount();
    test.RunSeconds(2.5);  // runs starting at 0, 1 and 2 s
    EXPECT_EQ(15, system.particleCount());
    EXPECT_TRUE(system.isPlaying());
    // Particles must not draw from the global generator; an effect would otherwise shift the
    // random sequence that other code gets.
    EXPECT_EQ(draws, Random::DrawCount());
}

TEST_F(ParticleSystemTest, PausedSystemsHoldStillAndTimeScaleZeroFreezesThem) {
    GameObject& object = GameObject::Create("Effect");
    ParticleSystem& system = MakeBurst(object);
    system.Play();
    test.RunFrames(1);
    const Vector3 before = system.particles().front().position;
    system.Pause();
    test.RunFrames(3);
    EXPECT_EQ(before, system.particles().front().position);
    EXPECT_TRUE(system.isPaused());
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    // Set before a frame runs after the resume, so the particle must still be exactly where it was
    // before the pause.
    Time::SetTimeScale(0);
    test.RunFrames(3);
    EXPECT_EQ(before, system.particles().front().position);
    Time::SetTimeScale(1);
}

}  // namespace
