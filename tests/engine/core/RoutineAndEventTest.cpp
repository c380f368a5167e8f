/*
 * Checks coroutines that belong to a component, and the Event type. Host offers routines that wait
 * in different ways and write to a shared journal when they resume; PhaseProbe adds entries for
 * the world's system phases, so one list shows where in a frame a routine continues. A routine
 * runs up to its first wait inside StartCoroutine and is resumed by later frames until it ends, is
 * stopped or loses its host. The event tests count calls while handlers are added, removed or lose
 * their owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenHandle.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Host : public Component {
public:
    Routine WaitSteps() {
        journal.push_back("begin");
        co_await NextFrame{};
        journal.push_back("frame " + std::to_string(Time::frameCount()));
        co_await Seconds{0.5f};
        journal.push_back("seconds");
    }
    Routine Child() {
        co_await NextFrame{};
        journal.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        journal.push_back("parent resumed");
    }
    Routine Scaled() {
        co_await Seconds{0.1f};
        journal.push_back("scaled");
    }
    Routine Real() {
        co_await RealSeconds{0.1f};
        journal.push_back("real");
    }
    // Keeps a reference to the caller's flag, which must outlive the wait and can be changed
    // during it.
    Routine Condition(bool& flag) {
        co_await Until{[&flag] { return flag; }};
        journal.push_back("until at " + std::to_string(Time::frameCount()));
    }
    // A condition too large for std::function's inline buffer, so it lives on the heap.
    Routine LargeCondition(const bool& a, const bool& b, const bool& c, const bool& d) {
        co_await Until([&a, &b, &c, &d] { return a && b && c && d; });
        journal.push_back("large condition met");
    }
    Routine TweenCompletion(const TweenHandle& tween) {
        co_await tween.WaitForCompletion();
        journal.push_back("tween done");
    }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
};

class PhaseProbe : public WorldSystem {
public:
    void FixedStep(float) override { journal.push_back("physics"); }
    void Input() override { journal.push_back("input"); }
    void Tweens() override { journal.push_back("tweens"); }
    void Render() override { journal.push_back("render"); }
    void EndOfFrame() override { journal.push_back("end"); }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        host = &GameObject::Create("Host").AddComponent<Host>();
    }
    testing_support::TestWorld test;
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartCoroutine) {
    Coroutine routine = host->StartCoroutine(host->WaitSteps());
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(routine.IsRunning());
    // Update entries land in the same journal, so the test searches for single entries instead of
    // comparing the full list.
    auto has = [](const char* entry) {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    };
    test.RunFrames(1);
    EXPECT_TRUE(has("frame 1"));
    // The 0.5 s wait starts in frame 1: after 0.45 s it is still running, after 0.55 s it is over.
    test.RunSeconds(0.45);
    EXPECT_FALSE(has("seconds"));
    test.RunSeconds(0.1);
    EXPECT_TRUE(has("seconds"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
    host->StartCoroutine(host->Parent());
    test.RunFrames(1);
    // Component callbacks are removed to leave the routines' entries. Both appear after one frame,
    // so the parent resumes in the frame its child ends, without waiting for another.
    std::erase(journal, "Update");
    std::erase(journal, "LateUpdate");
    std::erase(journal, "FixedUpdate");
    EXPECT_EQ(journal, (std::vector<std::string>{"child done", "parent resumed"}));
}

TEST_F(RoutineTest, UntilIsFirstTestedInTheNextFrame) {
    // Already true at the start, which tells a test made on starting apart from one made in the
    // next frame.
    bool flag = true;
    host->StartCoroutine(host->Condition(flag));
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "until at 0") == journal.end());
    test.RunFrames(1);
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "until at 1") != journal.end());
}

TEST_F(RoutineTest, DiesWithItsHostOnDestroyAndOnDeactivation) {
    Coroutine destroyed = host->StartCoroutine(host->WaitSteps());
    Object::Destroy(host->gameObject());
    // One second would cover the 0.5 s wait, so a missing entry means the routine died and isn't
    // just late.
    test.RunSeconds(1);
    EXPECT_FALSE(destroyed.IsRunning());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "seconds"), 0);

    Host& other = GameObject::Create("Other").AddComponent<Host>();
    Coroutine deactivated = other.StartCoroutine(other.WaitSteps());
    other.gameObject().SetActive(false);
    // Checked before another frame runs: deactivation ends the routine at once, and switching the
    // object back on doesn't revive it.
    EXPECT_FALSE(deactivated.IsRunning());
    other.gameObject().SetActive(true);
    test.RunFrames(1);
    EXPECT_FALSE(deactivated.IsRunning());
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    Coroutine first = host->StartCoroutine(host->WaitSteps());
    Coroutine second = host->StartCoroutine(host->WaitSteps());
    host->StopCoroutine(first);
    test.RunFrames(1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    // Both routines would write the same text, so a count of one shows that the second carried on
    // and the first did not.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame 1"), 1);
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealOnes) {
    Time::SetTimeScale(0);
    host->StartCoroutine(host->Scaled());
    host->StartCoroutine(host->Real());
    // 30 frames are 0.5 s of unscaled time, five times the 0.1 s wait, while scaled time stays at
    // 0.
    test.RunFrames(30);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "real"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "scaled"), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-4);
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, FramePhasesRunInOrder) {
    // Called for its side effect: once fetched, the probe is driven by the world and its entries
    // appear below.
    test.world().GetSystem<PhaseProbe>();
    Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
    bool ready = false;
    test.RunFrames(1);  // Start
    journal.clear();
    host->StartCoroutine(host->Condition(ready));
    // Changed after the routine has begun to wait, so it resumes in frame 2. Its place in the list
    // shows that conditions are tested after tweens and before LateUpdate.
    ready = true;
    test.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"FixedUpdate", "physics", "input", "Update", "tweens",
                                                 "until at 2", "LateUpdate", "render", "end"}));
    Time::SetFixedDeltaTime(0.02f);
}

class Listener : public Component {
public:
    int calls = 0;
    void OnEvent(int) { ++calls; }
};

TEST(EventTest, RaisesOnASnapshotAndDropsHandlersOfDestroyedOwners) {
    testing_support::TestWorld test;
    Event<int> event;
    Listener& alive = GameObject::Create("Alive").AddComponent<Listener>();
    Listener& doomed = GameObject::Create("Doomed").AddComponent<Listener>();
    event.AddListener(&alive, &Listener::OnEvent);
    event.AddListener(&doomed, &Listener::OnEvent);
    int lambdaCalls = 0;
    EventToken late;
    EventToken self = event.AddListener([&](int) {
        ++lambdaCalls;
        // The handler removes itself while it runs and goes on using its captures, so Raise has to
        // keep a copy of it. The token is captured by reference because it gets its value after
        // AddListener returns.
        event.RemoveListener(self);
        late = event.AddListener([&](int) { ++lambdaCalls; });
    });
    event.Raise(1);
    EXPECT_EQ(lambdaCalls, 1);  // the handler added during the raise waits for the next one
    EXPECT_EQ(alive.calls, 1);

    Object::Destroy(doomed.gameObject());
    test.RunFrames(1);
    event.Raise(2);
    EXPECT_EQ(alive.calls, 2);
    EXPECT_EQ(event.Count(), 2u);  // alive + late; the dead owner's handler is gone
    // One call in the first raise, by the handler that removed itself, and one by late in the
    // second.
    EXPECT_EQ(lambdaCalls, 2);
}

TEST(EventTest, DuplicatesAreAllowedAndRemoveDropsOne) {
    testing_support::TestWorld test;
    Event<int> event;
    Listener& listener = GameObject::Create("L").AddComponent<Listener>();
    event.AddListener(&listener, &Listener::OnEvent);
    event.AddListener(&listener, &Listener::OnEvent);
    event.Raise(0);
    EXPECT_EQ(listener.calls, 2);
    // Removes one of the two equal entries, so the next raise adds 1 to the 2 calls so far.
    event.RemoveListener(&listener, &Listener::OnEvent);
    event.Raise(0);
    EXPECT_EQ(listener.calls, 3);
    event.RemoveListener(&listener, &Listener::OnEvent);
    EXPECT_TRUE(event.IsEmpty());
    event.Raise(0);  // an empty list is skipped
}

// A routine stopped, or whose host is destroyed, while it waits on a condition or a tween never
// resumes; the sanitizer build checks that its wait is released cleanly.
TEST_F(RoutineTest, RoutinesStoppedMidWaitNeverResume) {
    const bool no = false;
    GameObject& mover = GameObject::Create("Mover");
    const TweenHandle tween = TweenPositionX(mover.transform(), 5.0f, 10.0f);
    Coroutine large = host->StartCoroutine(host->LargeCondition(no, no, no, no));
    host->StartCoroutine(host->TweenCompletion(tween));
    test.RunFrames(2);
    // Two ways to cut a wait short: a direct stop for the condition, and the loss of the host for
    // the tween.
    host->StopCoroutine(large);
    Object::Destroy(host->gameObject());
    test.RunFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "large condition met"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tween done"), 0);
}

}  // namespace
