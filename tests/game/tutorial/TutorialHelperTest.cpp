/*
 * Tests a coroutine that waits for a button click and a handler that switches buttons off and
 * remembers them. A wait adds a listener to the button's onClick; the click is recorded there, and
 * the coroutine sees the record on a later frame, so Click runs one after its tap. The number of
 * listeners shows whether a wait has tidied up after itself. The fixture offers two buttons far
 * enough apart that a tap hits just one, and a host component for the coroutines.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialHelper.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using game::TutorialHelper;

namespace {

constexpr Vector2 BUTTON_CENTRE{540, 960};

// Adds nothing of its own: it exists because StartCoroutine needs a component to run on.
class RoutineHost : public Component {};

class TutorialHelperTest : public testing_support::UiTestScene {
protected:
    TutorialHelperTest() {
        GameObject& canvas = MakeCanvas("Canvas");
        testing_support::MakeEventSystem();
        button = &MakeImage("Next", canvas.transform(), BUTTON_CENTRE, {300, 120}).AddComponent<Button>();
        other = &MakeImage("Other", canvas.transform(), {540, 400}, {300, 120}).AddComponent<Button>();
        host = &GameObject::Create("Tutorial").AddComponent<RoutineHost>();
        test.RunFrames(1);
    }
    Coroutine Wait(Ref<Button> watched) {
        return host->StartCoroutine(TutorialHelper::WaitForButtonPress(watched));
    }
    void Click() {
        Tap(BUTTON_CENTRE);
        test.RunFrames(1);  // the wait tests its record once per frame
    }

    Button* button = nullptr;
    Button* other = nullptr;
    RoutineHost* host = nullptr;
};

TEST_F(TutorialHelperTest, AWaitEndsAtTheFirstClickAfterItStartedAndStopsListening) {
    Click();  // before the wait: does not count
    Coroutine wait = Wait(button);
    test.RunFrames(3);
    EXPECT_TRUE(wait.IsRunning());
    // Still one after three frames: the wait subscribes once, not once per frame.
    EXPECT_EQ(button->onClick.Count(), 1u);

    Click();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(button->onClick.Count(), 0u);
}

// Each wait has a listener of its own, and one leaving during the click must not make the event
// pass over the other.
TEST_F(TutorialHelperTest, TwoWaitsOnOneButtonBothEndAtOneClick) {
    Coroutine first = Wait(button);
    Coroutine second = Wait(button);
    Click();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST_F(TutorialHelperTest, AStoppedWaitKeepsItsListenerUntilTheNextClickOnly) {
    Coroutine wait = Wait(button);
    host->StopCoroutine(wait);
    // A stopped coroutine can no longer clean up, so the listener stays and has to remove itself
    // when the next click reaches it.
    EXPECT_EQ(button->onClick.Count(), 1u);
    Click();
    EXPECT_EQ(button->onClick.Count(), 0u);
    Click();  // nothing left to react
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST_F(TutorialHelperTest, AWaitOnAnAbsentButtonEndsAtOnceWithOneLine) {
    // Taken before the destruction, so it is a reference to a dead object, as opposed to the empty
    // one tested beside it.
    const Ref<Button> destroyed(other);
    Object::Destroy(other->gameObject());
    test.RunFrames(1);
    for (const Ref<Button>& absent : {Ref<Button>(), destroyed}) {
        // Cleared in each pass, so the count of one line belongs to this wait alone.
        test.log().Clear();
        Coroutine wait = Wait(absent);
        // No frame has run since the start, so the wait must finish inside StartCoroutine.
        EXPECT_FALSE(wait.IsRunning());
        EXPECT_EQ(test.log().CountContaining("WaitForButtonPress"), 1);
    }
}

TEST_F(TutorialHelperTest, AWaitEndsWhenItsButtonIsDestroyed) {
    Coroutine wait = Wait(button);
    Object::Destroy(button->gameObject());
    test.RunFrames(2);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(test.log().CountContaining("WaitForButtonPress"), 1);
}

TEST_F(TutorialHelperTest, AHandlerRemembersEachDisableAndEnablesWhatIsLeft) {
    TutorialHelper::ButtonHandler handler;
    const Ref<Button> second(other);
    // The repeated button is recorded twice, giving three entries.
    handler.DisableButtons({button, button, second});
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(other->interactable);

    handler.EnableButton(button);
    EXPECT_TRUE(button->interactable);
    // Enabling took out one of the button's two entries, although the button is already usable
    // again.
    ASSERT_EQ(handler.disabledButtons.size(), 2u);
    EXPECT_EQ(handler.disabledButtons[0], Ref<Button>(button));
    EXPECT_EQ(handler.disabledButtons[1], second);

    // Switched off by hand, so that the effect of enabling the remaining entry can be seen.
    button->interactable = false;
    Object::Destroy(other->gameObject());
    test.RunFrames(1);
    handler.EnableAllButtons();  // the destroyed one is skipped
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(handler.disabledButtons.empty());
    EXPECT_TRUE(test.log().Messages(LogType::Error).empty());
}

TEST_F(TutorialHelperTest, EnablingAButtonItNeverDisabledEnablesItAndLogsAnError) {
    TutorialHelper::ButtonHandler handler;
    // Switched off behind the handler's back: its list is empty, so it reports the button by its
    // object's name but still enables it.
    button->interactable = false;
    handler.EnableButton(button);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(test.log().Messages(LogType::Error), std::vector<std::string>{"Button was not disabled! Next"});
}

TEST_F(TutorialHelperTest, AbsentButtonsAreSkippedSilently) {
    TutorialHelper::ButtonHandler handler;
    handler.DisableButton(nullptr);
    handler.EnableButton(nullptr);
    handler.DisableButtons({nullptr, button});
    // The null in the list leaves no entry behind.
    EXPECT_EQ(handler.disabledButtons.size(), 1u);
    EXPECT_TRUE(test.log().Lines().empty());
}

}  // namespace
