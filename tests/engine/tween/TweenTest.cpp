/*
 * Follows single tweens through their life: capturing the start value, delay, updates, loops,
 * callbacks, and ending by completion, by kill or with their target. Expected values rest on
 * quarter-second frames and, apart from the default-ease test, on linear motion, so a 1 s tween
 * from 0 to 1 gains 0.25 a frame. Tweens write to local variables or Transforms, and callbacks log
 * to the fixture's `events`. Handles are used wherever a tween may already be gone, since they can
 * still be asked after its end. The last tests cover lookup by target or id and waiting in a
 * routine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/VectorMath.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween_tests {
namespace {

using Strings = std::vector<std::string>;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, PlaysWithTheDefaultEaseAndEndsWithCallbacksInOrder) {
    float value = 0;
    float valueAtComplete = -1;
    // The start value is read through the getter and each new value is written through the setter.
    // The chain returns the tween, which converts to a handle.
    TweenHandle handle = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                             .OnStart(Record("start"))
                             .OnUpdate(Record("update"))
                             .OnStepComplete(Record("step"))
                             .OnComplete([&] {
                                 // Stored here to show that the end value is written before
                                 // OnComplete runs.
                                 valueAtComplete = value;
                                 events.push_back("complete");
                             })
                             .OnKill(Record("kill"));

    world.RunFrames(1);
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, so the value is 4.375.
    EXPECT_FLOAT_EQ(value, 10.0f * EvaluateEase(Ease::OutQuad, 0.25f));
    EXPECT_TRUE(handle.IsActive());
    world.RunFrames(3);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(valueAtComplete, 10.0f);
    // Four frames give four updates. The last frame still reports its update before the step,
    // complete and kill callbacks.
    EXPECT_EQ(events, (Strings{"start", "update", "update", "update", "update", "step", "complete", "kill"}));
    EXPECT_FALSE(handle.IsActive());
    // The handle remembers how the tween ended, although Get() no longer returns one.
    EXPECT_TRUE(handle.IsComplete());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(Tweens::TotalActive(), 0);
    handle.Kill();  // safe on an ended tween
    world.RunFrames(1);
    // Killing an ended tween must not fire OnKill a second time.
    EXPECT_EQ(events.size(), 8u);
}

TEST_F(TweenTest, TweensEveryValueType) {
    int whole = 0;
    Vector2 point(0, 0);
    Color color = Color::BLACK;
    Quaternion turn = QUATERNION_IDENTITY;
    Tweens::To([&] { return whole; }, [&](int v) { whole = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](Vector2 v) { point = v; }, Vector2(4, -4), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::WHITE, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return turn; }, [&](Quaternion q) { turn = q; }, AngleAxis(90, VECTOR3_UP), 1.0f)
        .SetEase(Ease::Linear);
    world.RunFrames(1);
    EXPECT_EQ(whole, 3);  // 2.5 rounds away from zero
    EXPECT_EQ(point, Vector2(1, -1));
    EXPECT_EQ(color, (Color{0.25f, 0.25f, 0.25f, 1}));
    // A quarter of the way through a 90 degree turn.
    EXPECT_NEAR(Angle(turn, QUATERNION_IDENTITY), 22.5f, 1e-3f);
    world.RunFrames(3);
    EXPECT_EQ(whole, 10);
    EXPECT_NEAR(Angle(turn, AngleAxis(90, VECTOR3_UP)), 0.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayEndOrRestartTheirOwnTween) {
    float killed = 0, restarted = 0;
    int updates = 0, restarts = 0;
    // Declared before the tween is made, because the callback captures the handle by reference and
    // uses it once frames run.
    TweenHandle killer;
    killer = TweenFloat(killed, 1.0f, 1.0f)
                 .OnUpdate([&] {
                     if (++updates == 2) killer.Kill();
                 })
                 .OnComplete(Record("killer:complete"))
                 .OnKill(Record("killer:kill"));
    TweenHandle restarter;
    // The restart at the end of the first loop, in frame 2, sets the loop count back as well.
    // Three full loops follow, ending in frames 4, 6 and 8, so OnStepComplete fires 1 + 3 = 4
    // times.
    restarter = TweenFloat(restarted, 1.0f, 0.5f).SetLoops(3).OnStepComplete([&] {
        if (++restarts == 1) restarter.Restart();
    });
    world.RunFrames(2);
    // Killed in its second update, so the value stays at 0.5 and OnComplete is not called.
    EXPECT_EQ(killed, 0.5f);
    EXPECT_FALSE(killer.IsActive());
    EXPECT_EQ(events, (Strings{"killer:kill"}));
    EXPECT_EQ(restarted, 0.0f);  // restarted on its first loop's end
    world.RunFrames(6);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(restarts, 4);
    EXPECT_EQ(restarted, 1.0f);
}

TEST_F(TweenTest, CapturesTheStartValueWhenTheDelayEnds) {
    float value = 0;
    TweenFloat(value, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] {
        events.push_back(std::to_string(Time::time()));
    });
    world.RunFrames(1);
    EXPECT_EQ(value, 0.0f);
    value = 4;  // changed during the delay: the tween goes on from here
    world.RunFrames(1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(events, (Strings{std::to_string(0.5f)}));
    // From 4 to 10 in four frames is 1.5 a frame.
    EXPECT_EQ(Sample(value, 4), (std::vector<float>{5.5f, 7.0f, 8.5f, 10.0f}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> samples;
    };
    // One loop is two frames. Restart already shows the next loop's start at the first loop's end,
    // Yoyo turns round there, and Incremental starts its second loop from 1 and ends on 2.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}},
    };
    for (const Case& c : cases) {
        float value = 0;
        int steps = 0;
        TweenHandle handle =
            TweenFloat(value, 1.0f, 0.5f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        EXPECT_EQ(Sample(value, 4), c.samples) << int(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(TweenTest, YoyoPlaysTheEasedPathBackwards) {
    float value = 0;
    TweenFloat(value, 1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    const std::vector<float> samples = Sample(value, 8);
    // Sample 4 is at 1.25 s, a quarter into the way back, so it equals the outward curve at 0.75:
    // 0.9375. Easing the way back afresh would give 1 - 0.4375 = 0.5625.
    EXPECT_FLOAT_EQ(samples[4], EvaluateEase(Ease::OutQuad, 0.75f));
    EXPECT_FLOAT_EQ(samples[6], EvaluateEase(Ease::OutQuad, 0.25f));
    EXPECT_EQ(samples[7], 0.0f);
}

TEST_F(TweenTest, InfiniteLoopsKeepGoing) {
    float value = 0;
    int steps = 0;
    TweenHandle handle = TweenFloat(value, 1.0f, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 11 frames are 2.75 s: five loops of 0.5 s and half of the sixth.
    world.RunFrames(11);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE(std::isinf(handle.Get()->Duration()));
}

TEST_F(TweenTest, FromAppliesTheStartAtOnceAndGoesToTheCurrentValue) {
    float a = 10, b = 10, c = 10;
    // Three forms: From() swaps the ends, so `a` goes 0 to 10; From(true) reads the 5 as an offset
    // from the current value, so `b` goes 15 to 10; From(2.0f) names the start and keeps the
    // target, so `c` goes 2 to 20.
    TweenFloat(a, 0.0f, 1.0f).From();
    TweenFloat(b, 5.0f, 1.0f).From(true);
    TweenFloat(c, 20.0f, 1.0f).From(2.0f);
    // Checked before any frame runs: the start value is written by the call itself.
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 15.0f);
    EXPECT_EQ(c, 2.0f);
    world.RunFrames(2);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(b, 12.5f);
    EXPECT_EQ(c, 11.0f);
    world.RunFrames(2);
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(c, 20.0f);
}

TEST_F(TweenTest, RelativeEndCountsFromTheCapturedStart) {
    float value = 2;
    TweenFloat(value, 5.0f, 0.5f).SetRelative().SetDelay(0.25f);
    // Changed after the tween was made but before its delay ends. The end is 3 + 5 = 8; counting
    // from the value at creation would give 7.
    value = 3;
    world.RunFrames(3);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    TweenFloat(scaled, 1.0f, 1.0f);
    // SetUpdate(true) puts the tween on unscaled time, so a time scale of 0 does not hold it.
    TweenFloat(unscaled, 1.0f, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0);
    world.RunFrames(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    float killed = 0, completed = 0, killedComplete = 0;
    Tween& kill =
        TweenFloat(killed, 1.0f, 1.0f).OnComplete(Record("kill:complete")).OnKill(Record("kill:kill"));
    Tween& complete = TweenFloat(completed, 1.0f, 1.0f)
                          .OnComplete(Record("complete:complete"))
                          .OnKill(Record("complete:kill"));
    Tween& both = TweenFloat(killedComplete, 1.0f, 1.0f).OnComplete(Record("both:complete"));
    world.RunFrames(1);

    // The events are compared before the next frame, so all three calls must act and fire their
    // callbacks at once. Kill leaves the value at 0.25, while Kill(true) completes first, just as
    // Complete does.
    kill.Kill();
    complete.Complete();
    both.Kill(true);
    EXPECT_EQ(killed, 0.25f);
    EXPECT_EQ(completed, 1.0f);
    EXPECT_EQ(killedComplete, 1.0f);
    EXPECT_EQ(events, (Strings{"kill:kill", "complete:complete", "complete:kill", "both:complete"}));
    world.RunFrames(2);
    EXPECT_EQ(killed, 0.25f);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, CompleteIsIgnoredForEndlessLoopsAndStartsATweenInItsDelay) {
    float endless = 0, delayed = 0;
    TweenHandle loop = TweenFloat(endless, 1.0f, 1.0f).SetLoops(-1).OnComplete(Record("loop:complete"));
    TweenFloat(delayed, 1.0f, 1.0f)
        .SetDelay(5)
        .SetId("late")
        .OnStart(Record("delayed:start"))
        .OnComplete(Record("delayed:complete"));
    world.RunFrames(1);

    // Endless loops have no end to jump to, so Complete changes nothing. Kill(true) does end the
    // tween, but where it stands and without OnComplete.
    loop.Complete();
    EXPECT_TRUE(loop.IsActive());
    EXPECT_EQ(endless, 0.25f);
    loop.Kill(true);
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(endless, 0.25f);

    // The 5 s delay is skipped, yet the tween still goes through its start, so OnStart comes
    // before OnComplete. The result is the number of tweens found.
    EXPECT_EQ(Tweens::CompleteById("late"), 1);
    EXPECT_EQ(delayed, 1.0f);
    EXPECT_EQ(events, (Strings{"delayed:start", "delayed:complete"}));
}

TEST_F(TweenTest, NewestTweenWinsAndStartsFromTheValueItFinds) {
    float value = 0;
    TweenFloat(value, 10.0f, 1.0f);
    Tweener<float>& later = TweenFloat(value, -10.0f, 0.5f).SetDelay(0.5f);
    world.RunFrames(2);
    // The older tween has already written 5 in this frame when the newer one captures its start.
    EXPECT_EQ(later.StartValue(), 5.0f);
    EXPECT_EQ(value, 5.0f);
    world.RunFrames(1);
    // Both tweens write the variable every frame, and the newer writes last. It goes from 5 to -10
    // in 0.5 s, so halfway is -2.5.
    EXPECT_EQ(value, -2.5f);
    world.RunFrames(1);
    EXPECT_EQ(value, -10.0f);
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetAndKeepsRunningWhileItIsInactive) {
    GameObject& box = GameObject::Create("Box");
    int calls = 0;
    TweenHandle handle = TweenPositionX(box.transform(), 4.0f, 1.0f)
                             .SetEase(Ease::Linear)
                             .OnUpdate([&] { ++calls; })
                             .OnComplete([&] { ++calls; })
                             .OnKill([&] { ++calls; });
    box.SetActive(false);
    world.RunFrames(1);
    EXPECT_EQ(box.transform().position().x, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(box.transform()));

    Object::Destroy(box);
    world.RunFrames(3);
    // Only the one update from before the destroy is counted: a tween that dies with its target
    // calls neither OnComplete nor OnKill.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(handle.IsComplete());
    EXPECT_EQ(Tweens::TotalActive(), 0);
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(TweenTest, AHandleReadsInactiveFromTheEndOfTheFrameItsTargetWasDestroyedIn) {
    GameObject& box = GameObject::Create("Box");
    // Ten seconds long, so that only the destroy can end it within this test.
    TweenHandle handle = TweenPositionX(box.transform(), 4.0f, 10.0f);
    world.RunFrames(1);
    Object::Destroy(box);
    EXPECT_TRUE(handle.IsActive());  // destroys are deferred to the end of the frame
    world.RunFrames(1);              // the destroy ran; the runner has not updated since
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, ATweenMadeDuringTheTweenPhaseFirstPlaysNextFrame) {
    float first = 0, second = 0;
    TweenHandle made;
    TweenFloat(first, 1.0f, 0.25f).OnComplete([&] { made = TweenFloat(second, 1.0f, 1.0f); });
    world.RunFrames(1);
    // An assert, because the next line goes through Get(), which returns null for an ended tween.
    ASSERT_TRUE(made.IsActive());
    // It was made inside another tween's OnComplete. Playing it in that same frame would already
    // have given 0.25.
    EXPECT_FALSE(made.Get()->HasStarted());
    EXPECT_EQ(second, 0.0f);
    world.RunFrames(1);
    EXPECT_EQ(second, 0.25f);
}

TEST_F(TweenTest, PauseGotoAndRestart) {
    float value = 0;
    // The delay takes the first frame, so after two frames the tween has played for 0.25 s.
    TweenHandle handle = TweenFloat(value, 1.0f, 1.0f).SetDelay(0.25f);
    world.RunFrames(2);
    EXPECT_EQ(value, 0.25f);

    handle.Pause();
    EXPECT_FALSE(handle.IsPlaying());
    world.RunFrames(2);
    EXPECT_EQ(value, 0.25f);
    handle.Play();
    world.RunFrames(1);
    EXPECT_EQ(value, 0.5f);

    // The position given to Goto does not include the delay, so 0.75 gives 0.75. Goto also leaves
    // the tween paused, and the next frame changes nothing.
    handle.Goto(0.75f);
    EXPECT_EQ(value, 0.75f);
    EXPECT_FALSE(handle.IsPlaying());
    world.RunFrames(1);
    EXPECT_EQ(value, 0.75f);

    // Restart writes the start value at once, resumes a paused tween and waits through the delay
    // again.
    handle.Restart();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(handle.IsPlaying());
    world.RunFrames(1);  // the delay again
    EXPECT_EQ(value, 0.0f);
    world.RunFrames(1);
    EXPECT_EQ(value, 0.25f);

    // Going to the very end completes the tween rather than leaving it paused there.
    handle.Goto(1.0f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(handle.IsComplete());
}

TEST_F(TweenTest, FacadeFindsTweensByTargetAndId) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    float free = 0;
    TweenScale(a.transform(), 2.0f, 1.0f);
    TweenPosition(a.transform(), Vector3(1, 0, 0), 1.0f).OnKill(Record("a:kill"));
    TweenHandle paused = TweenScale(b.transform(), 2.0f, 1.0f);
    TweenFloat(free, 1.0f, 1.0f).SetId("free");
    paused.Pause();

    EXPECT_EQ(Tweens::TotalActive(), 4);
    // A paused tween still counts as active, but not as playing. Passing true to IsTweening asks
    // for playing ones only.
    EXPECT_EQ(Tweens::TotalPlaying(), 3);
    EXPECT_TRUE(Tweens::IsTweening(b.transform()));
    EXPECT_FALSE(Tweens::IsTweening(b.transform(), true));
    EXPECT_FALSE(Tweens::IsTweening(a));  // the GameObject is not the target, its Transform is

    EXPECT_EQ(Tweens::Kill(a.transform()), 2);
    EXPECT_EQ(events, (Strings{"a:kill"}));
    EXPECT_FALSE(Tweens::IsTweening(a.transform()));
    EXPECT_EQ(Tweens::KillById("free", true), 1);
    EXPECT_EQ(free, 1.0f);
    // The paused scale tween on `b` is the only one left.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

// Holds a handle and suspends in Wait until that tween ends, noting the frame it went on in. The
// handle has to be set before the routine is started.
struct WaitingBehaviour : Component {
    TweenHandle tween;
    bool resumed = false;
    int resumedFrame = 0;
    Routine Wait() {
        co_await tween.WaitForCompletion();
        resumed = true;
        resumedFrame = Time::frameCount();
    }
};

TEST_F(TweenTest, ARoutineCanWaitForATween) {
    float value = 0;
    WaitingBehaviour& waiter = GameObject::Create("Waiter").AddComponent<WaitingBehaviour>();
    waiter.tween = TweenFloat(value, 1.0f, 0.5f);
    waiter.StartCoroutine(waiter.Wait());
    // Half a second is two frames, so after the first one the routine must still be waiting.
    world.RunFrames(1);
    EXPECT_FALSE(waiter.resumed);
    world.RunFrames(1);
    EXPECT_TRUE(waiter.resumed);
    EXPECT_EQ(waiter.resumedFrame, 2);  // routines resume after the tween phase
}

}  // namespace
}  // namespace engine::tween_tests
