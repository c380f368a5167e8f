/*
 * Drives popups through showing, hiding and closing in a simulated world and checks the visible
 * results: sibling order, panel scale, group alpha and whether the canvas draws. The fixture
 * builds two popups side by side under one manager; the tests then hide and show them directly,
 * through the manager or through a button click. A frame is run first, because popups subscribe to
 * the manager on it, and more frames follow where a fade or a scale has to play out. Checks with
 * no frame in between pin down what happens within the call itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/BasePopup.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/ui/PopupAnimator.h"
#include "game/framework/ui/PopupHider.h"
#include "game/framework/ui/PopupManager.h"
#include "game/framework/ui/PopupRenderOptimizer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class FirstPopup : public game::BasePopup<FirstPopup> {
public:
    int hides = 0;
    // Counts after the base call. The manager's hide-all reaches this count through virtual
    // dispatch, so a path that went round the override would leave it at 0.
    void Hide() override {
        BasePopup::Hide();
        ++hides;
    }
};
class SecondPopup : public game::BasePopup<SecondPopup> {};

// A popup as a scene would hold it: canvas, group and fade on the popup's object, the animated
// panel and a close button below it.
template <class TPopup>
TPopup& MakePopup(Transform& parent, const std::string& name) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
    object.AddComponent<Canvas>();
    object.AddComponent<CanvasGroup>();
    object.AddComponent<game::CanvasVisibilityController>().startHidden = true;
    object.AddComponent<game::PopupRenderOptimizer>();
    TPopup& popup = object.AddComponent<TPopup>();
    // Panel has to stay child 0 of the popup and Close child 0 of Panel, because the tests reach
    // them by index.
    GameObject& panel = GameObject::CreateWith<RectTransform>("Panel", &object.transform());
    panel.AddComponent<game::PopupAnimator>();
    GameObject& close = GameObject::CreateWith<RectTransform>("Close", &panel.transform());
    close.AddComponent<Button>();
    close.AddComponent<game::PopupHider>();
    return popup;
}

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConstructionScope scope;
        GameObject& root = GameObject::CreateWith<RectTransform>("Popups");
        root.AddComponent<game::PopupManager>();
        first = &MakePopup<FirstPopup>(root.transform(), "First");
        second = &MakePopup<SecondPopup>(root.transform(), "Second");
    }
    float PanelScaleY(Component& popup) { return popup.transform().GetChild(0).localScale().y; }

    testing_support::TestWorld test;
    FirstPopup* first = nullptr;
    SecondPopup* second = nullptr;
};

TEST_F(PopupTest, ShowBringsToFrontAndIsShownAtOnce) {
    int shown = 0;
    // Goes to 1 on the first Show and to 2 on the repeated one, though the popup is still shown by
    // then.
    first->PopupShownEvent.AddListener([&] { ++shown; });
    test.RunFrames(1);
    first->Show();
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(shown, 1);
    // First was made at index 0 and Second at 1, so index 1 means Show moved it past its sibling.
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    EXPECT_FLOAT_EQ(PanelScaleY(*first), 0.01f);  // the pop-in starts from its start value at once

    second->Show();
    test.RunSeconds(0.5);
    EXPECT_TRUE(first->IsShown());  // showing another never hides it
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    second->Hide();
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);  // hiding keeps the order
    EXPECT_FLOAT_EQ(PanelScaleY(*first), 1.0f);

    first->Show();  // again: to the front, notified again, pop-in replayed
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    EXPECT_FLOAT_EQ(PanelScaleY(*first), 0.01f);
}

TEST_F(PopupTest, PopInPlaysOnRealTimeWhileTheGameIsPaused) {
    test.RunFrames(1);
    Time::SetTimeScale(0);
    first->Show();
    test.RunFrames(30);
    // Put back before the checks: the scale is set through a static call and does not belong to
    // this popup.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(PanelScaleY(*first), 1.0f);
    EXPECT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1.0f);
}

TEST_F(PopupTest, HideAllReachesEveryPopupThroughItsOwnHide) {
    test.RunFrames(1);  // popups subscribe to the manager on their first frame
    second->Show();
    game::PopupManager::instance->HideAllPopups();
    EXPECT_EQ(first->hides, 1);  // also the one never shown
    EXPECT_FALSE(second->IsShown());
    test.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(PanelScaleY(*second), 0.25f);  // shrunk, unseen
}

TEST_F(PopupTest, CloseButtonHidesItsPopup) {
    test.RunFrames(1);
    first->Show();
    // Goes from the popup to Panel to Close and raises the click on the button itself, so no
    // pointer input is needed.
    first->transform().GetChild(0).GetChild(0).gameObject().GetComponent<Button>()->onClick.Raise();
    EXPECT_FALSE(first->IsShown());
}

TEST_F(PopupTest, HiddenPopupsStopDrawingUntilAFadeInLiftsThem) {
    Canvas* canvas = first->GetComponent<Canvas>();
    test.RunFrames(1);
    EXPECT_FALSE(canvas->enabled());  // starts hidden: culled in its first frame
    first->Show();
    test.RunFrames(2);
    EXPECT_TRUE(canvas->enabled());
    first->Hide();
    // Half a second leaves the fade-out time to finish before the canvas is expected to stop
    // drawing.
    test.RunSeconds(0.5);
    EXPECT_FALSE(canvas->enabled());
}

}  // namespace
