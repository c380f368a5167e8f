/*
 * Builds Sequence timelines, runs them frame by frame and compares sampled values and the order of
 * recorded events with what the timeline predicts. Expected values rest on frames of a quarter
 * second unless a test sets its own, and on TweenFloat moving linearly; such times are exact in
 * binary, so most checks use plain equality. Callbacks append to the fixture's `events`, which is
 * shared within a test. Where a sequence may end during the test, its state is read through a
 * TweenHandle, as a reference would be stale by then.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween_tests {
namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public TweenFixture {
protected:
    // Records the event with the frame time it happened in.
    Tween::Callback At(std::string name) {
        // The name is captured by copy because the parameter is gone when the callback fires.
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::time())); };
    }
    static std::string Stamp(const std::string& name, float seconds) {
        return name + "@" + std::to_string(seconds);
    }
};

TEST_F(SequenceTest, PlacesStepsByAppendJoinInsertIntervalAndCallbacks) {
    world.platform().SetFrameDeltaSeconds(0.125);
    float x = 0, y = 0, z = 0;
    Sequence& seq = Tweens::Sequence();
    // The timeline: a runs 0 to 1, b 1 to 1.5, and c joins b at 1. The interval moves the end to
    // 2, where "appended" sits. Insert takes an absolute time, so d runs 0.25 to 0.5 without
    // moving the end, and JoinCallback lands at 0.25 because d was the last step added.
    seq.Append(TweenFloat(x, 1.0f, 1.0f).OnStart(At("a")))
        .Append(TweenFloat(x, 3.0f, 0.5f).OnStart(At("b")))
        .Join(TweenFloat(y, 1.0f, 0.25f).OnStart(At("c")))
        .AppendInterval(0.5f)
        .AppendCallback(At("appended"))
        .Insert(0.25f, TweenFloat(z, 1.0f, 0.25f).OnStart(At("d")))
        .JoinCallback(At("joined"))
        .OnComplete(At("done"));
    EXPECT_EQ(seq.Duration(), 2.0f);
    const TweenHandle handle = seq;  // the reference is only good until the sequence ends

    world.RunSeconds(1.0);
    EXPECT_EQ(x, 1.0f);  // the second step has just started from where the first ended
    world.RunSeconds(0.25);
    // Halfway through b, from 1 to 3. Had b taken its start value when it was built, it would go
    // from 0 and read 1.5 here.
    EXPECT_EQ(x, 2.0f);
    world.RunSeconds(0.75);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, 1.0f);
    // The first step starts in the first frame; the rest exactly at their times.
    EXPECT_EQ(events,
              (Strings{Stamp("a", 0.125f), Stamp("d", 0.25f), Stamp("joined", 0.25f), Stamp("b", 1.0f),
                       Stamp("c", 1.0f), Stamp("appended", 2.0f), Stamp("done", 2.0f)}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(SequenceTest, PrependPushesTheRestLater) {
    float a = 0, b = 0;
    Sequence& seq = Tweens::Sequence();
    Tween& later = TweenFloat(a, 1.0f, 1.0f);
    // Each prepend goes in front of what is there, so the last one comes first: b runs 0 to 0.25,
    // the gap lasts until 0.75, and `later` runs 0.75 to 1.75. After four frames, at 1.0 s, `a`
    // has had a quarter of its second.
    seq.Append(later).PrependInterval(0.5f).Prepend(TweenFloat(b, 1.0f, 0.25f));
    EXPECT_EQ(seq.Duration(), 1.75f);
    world.RunFrames(1);
    EXPECT_EQ(b, 1.0f);
    world.RunFrames(1);
    EXPECT_FALSE(later.HasStarted());
    world.RunFrames(2);
    EXPECT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, CallbacksPassedInOneFrameFireOnceInTimeThenAddingOrder) {
    float value = 0;
    auto note = [&](std::string name) {
        return [&, name] { events.push_back(name + "=" + std::to_string(value)); };
    };
    Sequence& seq = Tweens::Sequence();
    // Added out of time order on purpose; all four times fall inside the first frame of 0.25 s. b1
    // and b2 share a time, so the order of adding decides between them.
    seq.Append(TweenFloat(value, 1.0f, 1.0f))
        .InsertCallback(0.1875f, note("c"))
        .InsertCallback(0.0625f, note("a"))
        .InsertCallback(0.125f, note("b1"))
        .InsertCallback(0.125f, note("b2"));
    world.RunFrames(1);
    // Each sees the step's value at its own time.
    EXPECT_EQ(events, (Strings{"a=" + std::to_string(0.0625f), "b1=" + std::to_string(0.125f),
                               "b2=" + std::to_string(0.125f), "c=" + std::to_string(0.1875f)}));
    // Runs past the end at 1 s, to show that no callback fires twice.
    world.RunFrames(5);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(SequenceTest, ACallbackRunsBeforeAStepAddedAfterItAtTheSameTime) {
    float value = 0;
    Sequence& seq = Tweens::Sequence();
    seq.AppendInterval(0.25f).AppendCallback([&] { value = 5; }).Append(TweenFloat(value, 10.0f, 0.5f));
    world.RunFrames(2);
    // The callback sets 5 at 0.25 s and the step then starts from it, so halfway to 10 is 7.5. If
    // the step started first, it would capture 0 and read 5.
    EXPECT_EQ(value, 7.5f);
}

TEST_F(SequenceTest, ACallbackMayCompleteItsOwnSequence) {
    float value = 0;
    Sequence& seq = Tweens::Sequence();
    const TweenHandle handle = seq;
    // Complete is called from inside the sequence's own update. The rest of the timeline is
    // applied without its callbacks, so the value reaches 1 and "skipped" stays out, while the
    // sequence's own OnComplete still fires.
    seq.AppendCallback([&] {
           events.push_back("skip");
           handle.Complete();
       })
        .Append(TweenFloat(value, 1.0f, 1.0f))
        .AppendCallback(Record("skipped"))
        .OnComplete(Record("complete"));
    world.RunFrames(2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (Strings{"skip", "complete"}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(SequenceTest, OnlyCallbacksCompleteOnTheFirstUpdate) {
    Sequence& seq = Tweens::Sequence();
    // The sequence has no length, yet nothing fires while it is being built: both callbacks and
    // the completion wait for the first update.
    const TweenHandle handle =
        seq.AppendCallback(Record("first")).AppendCallback(Record("second")).OnComplete(Record("complete"));
    world.RunFrames(1);
    EXPECT_EQ(events, (Strings{"first", "second", "complete"}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(SequenceTest, LoopsRestartOrYoyoTheWholeTimeline) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        std::vector<float> samples;
        int callbacks;
    };
    // One loop is 0.5 s, or two frames. With Restart, the sample at an inner loop's end already
    // shows the next loop's start, 0, and only the last loop rests on 1. With Yoyo the callback
    // sits at the turning point and fires once for the way out and back.
    const Case cases[] = {
        {LoopType::Restart, 2, 4, {0.5f, 0.0f, 0.5f, 1.0f}, 2},
        {LoopType::Yoyo, 2, 4, {0.5f, 1.0f, 0.5f, 0.0f}, 1},
        {LoopType::Restart, -1, 10, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f}, 5},
    };
    for (const Case& c : cases) {
        float value = 0;
        int callbacks = 0, steps = 0;
        const TweenHandle seq = Tweens::Sequence()
                                    .Append(TweenFloat(value, 1.0f, 0.5f))
                                    .AppendCallback([&] { ++callbacks; })
                                    .SetLoops(c.loops, c.type)
                                    .OnStepComplete([&] { ++steps; });
        EXPECT_EQ(Sample(value, c.frames), c.samples) << int(c.type) << " " << c.loops;
        EXPECT_EQ(callbacks, c.callbacks);
        // The endless case runs ten frames of 0.25 s, which is five whole loops.
        EXPECT_EQ(steps, c.loops > 0 ? c.loops : 5);
        // Needed for the endless case, whose tween and callbacks refer to variables that go out of
        // scope with this iteration.
        seq.Kill();
    }
}

TEST_F(SequenceTest, DelayEaseAndRealTimeApplyToTheWholeSequence) {
    float delayed = 0, eased = 0, real = 0;
    Tweens::Sequence().Append(TweenFloat(delayed, 1.0f, 1.0f)).SetDelay(0.5f);
    Tweens::Sequence().Append(TweenFloat(eased, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    Tweens::Sequence().Append(TweenFloat(real, 1.0f, 1.0f)).SetUpdate(true);
    // At 0.5 s the delay has just run out, so `delayed` is still 0. The sequence's ease bends its
    // own timeline: InQuad turns position 0.5 into 0.25, and the linear step shows just that.
    world.RunFrames(2);
    EXPECT_EQ(delayed, 0.0f);
    EXPECT_EQ(eased, 0.25f);
    // With scaled time stopped, only the sequence set to real time advances, from 0.5 to 0.75.
    Time::SetTimeScale(0);
    world.RunFrames(1);
    EXPECT_EQ(delayed, 0.0f);
    EXPECT_EQ(real, 0.75f);
    Time::SetTimeScale(1);
    world.RunFrames(1);
    EXPECT_EQ(delayed, 0.25f);
}

TEST_F(SequenceTest, OwnsItsTweens) {
    float value = 0;
    Tweener<float>& tween = TweenFloat(value, 1.0f, 1.0f);
    Sequence& seq = Tweens::Sequence();
    seq.Append(tween).Pause();
    world.RunFrames(2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsNested());
    // A nested tween is not counted on its own; the sequence stands for it.
    EXPECT_EQ(Tweens::TotalActive(), 1);

    tween.Kill();  // refused: the sequence decides
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(world.log().Contains("inside a sequence"));

    seq.Play();
    world.RunFrames(1);
    EXPECT_EQ(value, 0.25f);
    // Too late to add: the sequence started; the tween stays on its own.
    float other = 0;
    Tween& late = TweenFloat(other, 1.0f, 1.0f);
    seq.Append(late);
    EXPECT_FALSE(late.IsNested());
    world.RunFrames(1);
    EXPECT_EQ(other, 0.25f);
}

TEST_F(SequenceTest, KillAndCompleteReachNestedTweens) {
    struct Case {
        const char* name;
        bool complete;
        bool withCallbacks;
        Strings events;
        float first, second;
    };
    // In all three cases every nested tween gets its kill callback, even the second, which has not
    // started, and the sequence's comes last. A plain Complete moves both values to 1 but skips
    // the nested start, complete and "middle" callbacks; passing true plays them in timeline
    // order.
    const Case cases[] = {
        {"kill", false, false, {"first:kill", "second:kill", "seq:kill"}, 0.25f, 0.0f},
        {"complete", true, false, {"seq:complete", "first:kill", "second:kill", "seq:kill"}, 1.0f, 1.0f},
        {"complete with callbacks",
         true,
         true,
         {"first:complete", "middle", "second:start", "second:complete", "seq:complete", "first:kill",
          "second:kill", "seq:kill"},
         1.0f,
         1.0f},
    };
    for (const Case& c : cases) {
        // The list belongs to the fixture, so the case before would leave its events in it.
        events.clear();
        float first = 0, second = 0;
        Sequence& built = Tweens::Sequence();
        const TweenHandle seq = built;
        built
            .Append(TweenFloat(first, 1.0f, 1.0f)
                        .OnComplete(Record("first:complete"))
                        .OnKill(Record("first:kill")))
            .AppendCallback(Record("middle"))
            .Append(TweenFloat(second, 1.0f, 1.0f)
                        .OnStart(Record("second:start"))
                        .OnComplete(Record("second:complete"))
                        .OnKill(Record("second:kill")))
            .OnComplete(Record("seq:complete"))
            .OnKill(Record("seq:kill"));
        world.RunFrames(1);
        if (c.complete) {
            seq.Complete(c.withCallbacks);
        } else {
            seq.Kill();
        }
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(second, c.second) << c.name;
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, NestsSequences) {
    float outer = 0, inner = 0;
    Sequence& child = Tweens::Sequence();
    child.Append(TweenFloat(inner, 1.0f, 0.5f)).AppendCallback(Record("child done"));
    Sequence& parent = Tweens::Sequence();
    // The child fills 0.5 to 1.0 of the parent. After two frames it is just about to move, so
    // `inner` is still 0; at 1.0 the child's callback comes before the parent's completion.
    parent.Append(TweenFloat(outer, 1.0f, 0.5f)).Append(child).OnComplete(Record("parent done"));
    EXPECT_EQ(parent.Duration(), 1.0f);
    world.RunFrames(2);
    EXPECT_EQ(outer, 1.0f);
    EXPECT_EQ(inner, 0.0f);
    world.RunFrames(2);
    EXPECT_EQ(inner, 1.0f);
    EXPECT_EQ(events, (Strings{"child done", "parent done"}));
}

TEST_F(SequenceTest, GoesOnWhenANestedTargetIsDestroyed) {
    GameObject& box = GameObject::Create("Box");
    float value = 0;
    const TweenHandle seq = Tweens::Sequence()
                                .Append(TweenPositionX(box.transform(), 1.0f, 1.0f).OnComplete(Record("box")))
                                .Join(TweenFloat(value, 1.0f, 1.0f))
                                .AppendCallback(Record("callback"));
    world.RunFrames(1);
    // The step on the box ends without its OnComplete, while the joined tween and the final
    // callback carry on to 1 s. Nothing may be logged as a problem.
    Object::Destroy(box);
    world.RunFrames(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (Strings{"callback"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(LoggedProblems());
}

}  // namespace
}  // namespace engine::tween_tests
