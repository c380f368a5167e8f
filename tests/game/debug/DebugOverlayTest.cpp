/*
 * Checks the debug overlay's tabs, its lifetime across scene loads and its registry of buttons,
 * and separately the frame counter. Most tests build the overlay, register buttons through static
 * calls that return handles, and then look at the button objects or tap them by screen position.
 * Views fade, so taps and exact opacity checks are preceded by a wait. The counter test needs no
 * overlay and runs under a global locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/debug/overlay/FPSCounter.h"
#include "tests/game/debug/OverlayScene.h"

using namespace engine;
using debug_test::OverlayScene;
namespace debug = game::KaltoDebugUtils;

namespace {

using Registry = debug::DebugControlsManager;

class DebugOverlayTest : public ::testing::Test {
protected:
    // Called by each test and not by the constructor, so that a test can first register a scene or
    // choose the kind of build. The one frame lets the parts start up.
    void Build(bool developmentBuild = true) {
        overlay.emplace(test, developmentBuild);
        test.RunFrames(1);
    }
    float Alpha(const Ref<game::CanvasVisibilityController>& view) { return view->canvas->alpha; }
    // The lookup throws for a handle without a button, so a wrong handle fails the test at this
    // point.
    debug::DebugControlButton& ButtonOf(debug::DebugControlRef reference) {
        return *overlay->controls().buttonDict.at(reference);
    }

    // Declared before the overlay, which keeps a reference to it, and therefore destroyed after
    // it.
    testing_support::TestWorld test;
    std::optional<OverlayScene> overlay;
};

TEST_F(DebugOverlayTest, ItStartsClosedOnTheLogTabAndTheButtonsOpenAndSwitchIt) {
    Build();
    debug::DebugCanvasManager& canvas = overlay->canvas();
    // Half a second outlasts the fades, which is why the opacities can be compared with exactly 0
    // and 1.
    test.RunSeconds(0.5);
    EXPECT_TRUE(canvas.showDebugButton->gameObject().activeSelf());
    EXPECT_FALSE(canvas.hideDebugButton->gameObject().activeSelf());
    EXPECT_EQ(Alpha(canvas.mainView), 0.0f);
    EXPECT_FALSE(canvas.mainView->canvas->blocksRaycasts);  // closed, it lets touches through
    EXPECT_EQ(Alpha(canvas.logView), 1.0f);
    EXPECT_EQ(Alpha(canvas.controlsView), 0.0f);

    overlay->TapOn(*canvas.showDebugButton);
    test.RunSeconds(0.5);
    EXPECT_FALSE(canvas.showDebugButton->gameObject().activeSelf());
    EXPECT_TRUE(canvas.hideDebugButton->gameObject().activeSelf());
    EXPECT_EQ(Alpha(canvas.mainView), 1.0f);

    overlay->TapOn(*canvas.showControlsButton);
    test.RunSeconds(0.5);
    EXPECT_EQ(Alpha(canvas.logView), 0.0f);
    EXPECT_EQ(Alpha(canvas.controlsView), 1.0f);
    overlay->TapOn(*canvas.showLogsButton);
    test.RunSeconds(0.5);
    EXPECT_EQ(Alpha(canvas.logView), 1.0f);
    EXPECT_EQ(Alpha(canvas.controlsView), 0.0f);

    overlay->TapOn(*canvas.hideDebugButton);
    test.RunSeconds(0.5);
    EXPECT_TRUE(canvas.showDebugButton->gameObject().activeSelf());
    EXPECT_EQ(Alpha(canvas.mainView), 0.0f);
}

TEST_F(DebugOverlayTest, TheFirstOverlaySurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    // The helper object is gone when the loader returns; what stays in the loaded scene is the
    // second overlay it built.
    test.world().RegisterTestScene("WithOverlay", [this](Scene&) { OverlayScene second(test); });
    Build();
    // Held as a Ref so that the test can ask after the load whether the manager still exists.
    const Ref<debug::DebugCanvasManager> first(overlay->canvas());
    const debug::DebugControlRef reference = Registry::RegisterControl("Survivor", [] {});

    test.world().LoadScene("WithOverlay");
    // The copies remove themselves while frames run, so the objects are counted only after that.
    test.RunFrames(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(debug::DebugCanvasManager::instance, first);
    EXPECT_EQ(FindObjectsOfType<debug::DebugCanvasManager>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<debug::LogDisplayManager>().size(), 1u);
    EXPECT_EQ(overlay->controls().buttonDict.count(reference), 1u);  // the registry lives on
}

TEST_F(DebugOverlayTest, OutsideDevelopmentBuildsTheOverlayIsOffAndTheCallsDoNothing) {
    Build(false);
    EXPECT_FALSE(overlay->root->activeSelf());
    int taps = 0;
    // The handle returned here has id 0. Callers can pass it on to the other calls without asking
    // which kind of build they are in.
    const debug::DebugControlRef reference = Registry::RegisterControl("Nothing", [&] { ++taps; });
    EXPECT_EQ(reference, debug::DebugControlRef::Invalid);
    EXPECT_EQ(reference.id, 0);
    EXPECT_TRUE(Registry::IsInvalid());
    Registry::UpdateLabel(reference, "Still nothing");
    Registry::RemoveControl(reference);
    EXPECT_TRUE(overlay->controls().buttonDict.empty());

    // The overlay does not collect messages in this build either, so the console's list stays
    // empty after frames have run.
    Log::Warning("Not captured");
    test.RunFrames(2);
    EXPECT_TRUE(overlay->console().logStringElements.empty());
}

TEST_F(DebugOverlayTest, HandlesCountUpFromOneAndAreNeverReused) {
    Build();
    const debug::DebugControlRef first = Registry::RegisterControl("First", [] {});
    const debug::DebugControlRef second = Registry::RegisterControl("Second", [] {});
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
    // Button 1 is gone, yet the next handle is 3. An old handle that is used again, as below, can
    // therefore not reach a newer button.
    Registry::RemoveControl(first);
    EXPECT_EQ(Registry::RegisterControl("Third", [] {}).id, 3);
    EXPECT_FALSE(Registry::IsInvalid());

    // Removed, never given out and Invalid handles match no button.
    Registry::RemoveControl(first);
    Registry::RemoveControl(debug::DebugControlRef::Invalid);
    Registry::UpdateLabel(debug::DebugControlRef{42}, "Nobody");
    Registry::UpdateLabel(first, "Gone");
    // The frame lets the removed button's object disappear. The labels are then read from the
    // object tree and not from buttonDict, so an object left behind would be noticed.
    test.RunFrames(1);
    std::vector<std::string> labels;
    for (auto* button :
         overlay->controls().controlParent->gameObject().GetComponentsInChildren<debug::DebugControlButton>())
        labels.push_back(button->label->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Second", "Third"}));
}

TEST_F(DebugOverlayTest, AButtonRunsItsActionOnATapAndItsLabelCanChange) {
    Build();
    int taps = 0;
    const debug::DebugControlRef reference = Registry::RegisterControl("Tap me", [&] { ++taps; });
    // Taps go to a place on the screen, so the overlay must be open and on the controls tab before
    // the button can receive one.
    overlay->TapOn(*overlay->canvas().showDebugButton);
    test.RunSeconds(0.5);  // a view takes touches once it has faded in
    overlay->TapOn(*overlay->canvas().showControlsButton);
    test.RunSeconds(0.5);
    overlay->TapOn(ButtonOf(reference));
    EXPECT_EQ(taps, 1);
    Registry::UpdateLabel(reference, "Tapped once");
    EXPECT_EQ(ButtonOf(reference).label->text, "Tapped once");
}

TEST_F(DebugOverlayTest, ThePredicateSetsTheButtonStateOnPhysicsSteps) {
    Build();
    bool ready = false;
    const debug::DebugControlRef gated = Registry::RegisterControl(
        "Gated", [] {}, [&] { return ready; });
    const debug::DebugControlRef free = Registry::RegisterControl("Free", [] {});
    // Switched off by hand, so that the check below proves that the refresh switches it on and
    // does not pass on a starting value.
    ButtonOf(free).button->interactable = false;
    test.RunFrames(2);
    EXPECT_FALSE(ButtonOf(gated).button->interactable);
    EXPECT_TRUE(ButtonOf(free).button->interactable);  // no predicate: always
    // The button follows at a later refresh, when the predicate is asked again, so frames must run
    // before the check.
    ready = true;
    test.RunFrames(2);
    EXPECT_TRUE(ButtonOf(gated).button->interactable);
}

TEST_F(DebugOverlayTest, PredicatesMayAddAndRemoveButtonsWhileTheRefreshRuns) {
    Build();
    debug::DebugControlRef victim;
    debug::DebugControlRef added;
    int refreshesOfVictim = 0;
    const debug::DebugControlRef changer = Registry::RegisterControl(
        "Changer", [] {},
        [&] {
            // Id 0 stands for no victim. It holds until Victim is registered and again after the
            // removal, so the swap happens once although the predicate runs at each refresh.
            if (victim.id != 0) {
                Registry::RemoveControl(victim);
                victim = {};
                added = Registry::RegisterControl("Added", [] {});
            }
            return true;
        });
    victim = Registry::RegisterControl(
        "Victim", [] {},
        [&] {
            ++refreshesOfVictim;
            return true;
        });
    test.RunFrames(3);
    EXPECT_EQ(refreshesOfVictim, 0);  // removed earlier in the same refresh
    // Three buttons were registered and one was removed, which leaves Changer and Added. Changer
    // is asked before Victim, so Victim's predicate never runs.
    EXPECT_EQ(overlay->controls().buttonDict.size(), 2u);
    EXPECT_EQ(overlay->controls().buttonDict.count(changer), 1u);
    EXPECT_EQ(overlay->controls().buttonDict.count(added), 1u);
}

// A numeric facet with a comma as decimal point, installed as the global locale.
class CommaLocale {
public:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it with its last copy, so no delete is needed. The
    // call returns the former global locale, which the destructor puts back.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    ~CommaLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST(FPSCounterTest, ItShowsDashesThenTheFramesOfEachClosedWindowWithAPointInEveryLocale) {
    CommaLocale comma;
    struct Case {
        double frameSeconds;
        int framesInWindow;
        const char* frameTime;
    };
    // A window closes on the first frame that takes it past one second. Four frames of 0.25 s make
    // exactly 1 s, which is not enough, so the fifth closes it at 1.25 s. The number shown is the
    // 5 frames counted, not 5 / 1.25 = 4 per second, and the frame time is 1.25 s / 5 = 250 ms.
    for (const Case& c : {Case{0.25, 5, "250.00ms"}, Case{0.3, 4, "300.00ms"}, Case{0.15, 7, "150.00ms"}}) {
        SCOPED_TRACE(c.frameSeconds);
        testing_support::TestWorld world;
        world.platform().SetFrameDeltaSeconds(c.frameSeconds);
        // On scaled time five frames of 0.25 s would add up to 0.625 s only, and the dashes would
        // still be there when the window is expected to close.
        Time::SetTimeScale(0.5f);  // the counter runs on unscaled time
        auto& counter = GameObject::Create("Counter").AddComponent<debug::FPSCounter>();
        counter.fpsText = &GameObject::Create("Fps").AddComponent<Text>();
        counter.frameTimeText = &GameObject::Create("FrameTime").AddComponent<Text>();
        // Stops one frame before the window closes, where the text must still be the dashes.
        world.RunFrames(c.framesInWindow - 1);
        EXPECT_EQ(counter.fpsText->text, "---");
        EXPECT_EQ(counter.frameTimeText->text, "---ms");
        world.RunFrames(1);
        EXPECT_EQ(counter.fpsText->text, std::to_string(c.framesInWindow));
        EXPECT_EQ(counter.frameTimeText->text, c.frameTime);
        world.RunFrames(c.framesInWindow);  // the next window counts from zero
        EXPECT_EQ(counter.fpsText->text, std::to_string(c.framesInWindow));
        Time::SetTimeScale(1.0f);
    }
}

}  // namespace
