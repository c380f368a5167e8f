// The menu shell: start menu, switching, the strip's slide, the lock, and the buttons' animation.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/home/menu/MenuButtonController.h"
#include "game/home/menu/MenuPanelSwitcher.h"
#include "game/home/menu/MenuSelectorManager.h"
#include "tests/support/Matchers.h"
#include "tests/support/UiTestScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using testing_support::RectOf;

// Taps the menu buttons and follows a switch from the selector to its three outputs: the buttons'
// selected look, the sliding strip of panels and SwitchedToMenuEvent. The fixture builds the
// buttons, the selector and the switcher in one construction scope, with linear easing and short
// fixed durations so that positions can be predicted. Tests that tap run one frame first, so the
// start menu is already in place. Times are then chosen either to stop inside an animation or to
// outlast it.
constexpr float WIDTH = 1080.0f;
constexpr float SLIDE_SECONDS = 0.4f;
constexpr float REST_HEIGHT = 150.0f, SELECTED_HEIGHT = 220.0f;
constexpr float REST_WIDTH = 300.0f, SELECTED_WIDTH = 420.0f;
constexpr float ICON_REST_Y = 0.0f, ICON_SELECTED_Y = 30.0f, ICON_SELECTED_SCALE = 1.3f;

// Three menu buttons under the manager along the bottom, and the strip of three panels above.
class MenuTest : public testing_support::UiTestScene {
protected:
    MenuTest() {
        engine::ConstructionScope scope;
        testing_support::MakeEventSystem();
        GameObject& canvas = MakeCanvas("Canvas");
        GameObject& bar = MakeElement("MenuBar", canvas.transform(), {540, 150}, {WIDTH, 300});
        // The MenuType values serve as indexes here: Troop is 0, Play 1 and Leaderboard 2, and
        // buttons must be filled in that order for the helpers below. The centres come to x = 200,
        // 540 and 880, leaving 40 units between buttons at their resting width of 300.
        for (int i = 0; i < 3; ++i)
            buttons.push_back(MakeButton(bar, MenuType(i), 200.0f + 340.0f * float(i)));
        selector = &bar.AddComponent<MenuSelectorManager>();
        selector->currentMenu = MenuType::Play;

        GameObject& strip = MakeElement("Strip", canvas.transform(), {540, 1100}, {WIDTH, 1400});
        switcher = &strip.AddComponent<MenuPanelSwitcher>();
        switcher->movementDuration = SLIDE_SECONDS;
        switcher->movementEasing = engine::Ease::Linear;
        // The panels all start at x = 0; spreading them one screen width apart is left to the
        // switcher, and the first test checks it.
        for (int i = 0; i < 3; ++i) {
            GameObject& panel =
                MakeElement("Panel" + std::to_string(i), strip.transform(), {0, 0}, {WIDTH, 1400});
            switcher->pairs.push_back({MenuType(i), RectOf(panel)});
        }
        // Listening starts before the first frame, so an event sent for the start menu would be
        // caught too.
        selector->SwitchedToMenuEvent.AddListener([this](MenuType menu) { events.push_back(menu); });
    }

    MenuButtonController* MakeButton(GameObject& bar, MenuType menu, float x) {
        GameObject& object = MakeImage("Button" + std::to_string(int(menu)), bar.transform(), {x, 100},
                                       {REST_WIDTH, REST_HEIGHT});
        object.AddComponent<engine::Button>();
        object.AddComponent<engine::LayoutElement>().SetPreferredWidth(REST_WIDTH);
        GameObject& icon = MakeImage("Icon", object.transform(), {0, 0}, {80, 80});
        // With both anchors in the button's middle, the icon's anchored y is an offset from there:
        // 0 at rest and 30 when selected.
        RectOf(icon).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        RectOf(icon).SetAnchoredPosition({0, ICON_REST_Y});
        GameObject& highlight = MakeElement("Highlight", object.transform(), {0, 0}, {10, 10});

        auto& button = object.AddComponent<MenuButtonController>();
        button.menuType = menu;
        button.targetButtonWidth = SELECTED_WIDTH;
        button.targetButtonHeight = SELECTED_HEIGHT;
        button.buttonAnimationTime = 0.2f;
        button.buttonEaseType = engine::Ease::Linear;
        button.targetIconHeight = ICON_SELECTED_Y;
        button.targetIconSize = ICON_SELECTED_SCALE;
        // The icon takes longer than the button's 0.2 s, so a wait has to exceed 0.3 s before
        // every final value can be compared.
        button.iconAnimationTime = 0.3f;
        button.iconEaseType = engine::Ease::Linear;
        button.highlight = highlight;
        button.assignedIcon = icon.GetComponent<engine::Image>();
        button.bg = object.GetComponent<engine::Image>();
        button.activeBG = engine::Sprite("active");
        button.passiveBG = engine::Sprite("passive");
        return &button;
    }

    void TapMenu(MenuType menu) { Tap(ButtonCentre(menu)); }
    // Read from the current rectangle at each tap, because a button's size changes with its
    // selection.
    Vector2 ButtonCentre(MenuType menu) {
        return RectOf(buttons[size_t(menu)]->gameObject()).GetScreenRect().Center();
    }
    float StripX() { return switcher->transform().localPosition().x; }
    // Local to the strip, so the strip's own slide does not show up in this value.
    float PanelX(int i) { return switcher->pairs[size_t(i)].rect->localPosition().x; }
    // The fixture never sets iconRect, so the controller must have filled it before this
    // dereferences it.
    RectTransform& Icon(MenuType menu) { return *buttons[size_t(menu)]->iconRect; }

    std::vector<MenuButtonController*> buttons;
    MenuSelectorManager* selector = nullptr;
    MenuPanelSwitcher* switcher = nullptr;
    std::vector<MenuType> events;
};

TEST_F(MenuTest, TheStartMenuIsShownSelectedOnTheFirstFrameWithoutAnEvent) {
    test.RunFrames(1);
    EXPECT_FLOAT_EQ(PanelX(0), -WIDTH);
    EXPECT_FLOAT_EQ(PanelX(1), 0.0f);
    EXPECT_FLOAT_EQ(PanelX(2), WIDTH);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);  // the strip is not moved at start
    EXPECT_TRUE(buttons[1]->isButtonSelected);
    EXPECT_FALSE(buttons[0]->isButtonSelected);
    EXPECT_TRUE(buttons[1]->highlight->activeSelf());
    EXPECT_EQ(buttons[1]->bg->sprite().name(), "active");
    EXPECT_TRUE(events.empty());

    test.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(buttons[1]->GetButtonHeight(), SELECTED_HEIGHT);
    EXPECT_FLOAT_EQ(buttons[1]->GetButtonWidth(), SELECTED_WIDTH);
    EXPECT_FLOAT_EQ(Icon(MenuType::Play).anchoredPosition().y, ICON_SELECTED_Y);
    EXPECT_FLOAT_EQ(Icon(MenuType::Play).localScale().x, ICON_SELECTED_SCALE);
}

TEST_F(MenuTest, ATapSwitchesOnceAndSlidesTheStripToTheChosenPanel) {
    test.RunFrames(1);
    TapMenu(MenuType::Leaderboard);
    EXPECT_EQ(events, (std::vector<MenuType>{MenuType::Leaderboard}));
    EXPECT_EQ(selector->currentMenu, MenuType::Leaderboard);
    EXPECT_FALSE(buttons[1]->isButtonSelected);
    EXPECT_TRUE(buttons[2]->isButtonSelected);
    EXPECT_FALSE(buttons[1]->highlight->activeSelf());

    // Half the slide should bring the strip to about -540; the strict bounds only demand that it
    // is on its way and has not jumped.
    test.RunSeconds(SLIDE_SECONDS / 2);
    EXPECT_GT(StripX(), -WIDTH);
    EXPECT_LT(StripX(), 0.0f);
    test.RunSeconds(SLIDE_SECONDS);
    EXPECT_FLOAT_EQ(StripX(), -WIDTH);  // panel 2 at +W now fills the screen

    TapMenu(MenuType::Leaderboard);  // the menu already shown
    // The count stays at one: choosing the current menu again announces nothing.
    EXPECT_EQ(events.size(), 1u);

    TapMenu(MenuType::Troop);
    // The strip crosses two screen widths here, from -1080 to 1080, in the same 0.4 s. The extra
    // 0.1 s covers rounding to whole frames.
    test.RunSeconds(SLIDE_SECONDS + 0.1);
    EXPECT_FLOAT_EQ(StripX(), WIDTH);
    EXPECT_EQ(events.back(), MenuType::Troop);
}

TEST_F(MenuTest, WhileLockedATapIsDroppedNotQueued) {
    test.RunFrames(1);
    selector->forceStopSwitch = true;
    TapMenu(MenuType::Troop);
    // The lock is lifted before time runs on, so a tap that had been kept for later would show
    // itself during the wait.
    selector->forceStopSwitch = false;
    test.RunSeconds(SLIDE_SECONDS + 0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(selector->currentMenu, MenuType::Play);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_FALSE(buttons[0]->isButtonSelected);

    // The same button works once unlocked, so it was the lock that stopped the first tap.
    TapMenu(MenuType::Troop);
    EXPECT_EQ(events, (std::vector<MenuType>{MenuType::Troop}));
}

TEST_F(MenuTest, ASecondSwitchDuringASlideGoesOnFromWhereTheStripStands) {
    test.RunFrames(1);
    TapMenu(MenuType::Troop);  // towards +W
    test.RunSeconds(SLIDE_SECONDS / 2);
    const float halfway = StripX();
    ASSERT_GT(halfway, 100.0f);
    TapMenu(MenuType::Leaderboard);  // towards -W, from `halfway`
    // The new slide covers about 1620 units in 0.4 s, or 67.5 in a frame of 1/60 s. The tolerance
    // of 108 allows for one such frame, while a restart from 0 or from 1080 would fail.
    EXPECT_NEAR(StripX(), halfway, 0.1f * WIDTH);
    test.RunSeconds(SLIDE_SECONDS + 0.1);
    EXPECT_FLOAT_EQ(StripX(), -WIDTH);
}

TEST_F(MenuTest, ADeselectDuringTheSelectAnimationEndsAtRest) {
    test.RunFrames(1);
    // Lets Play finish its own selection, so that Troop's is the only animation cut short.
    test.RunSeconds(0.5);
    TapMenu(MenuType::Troop);
    test.RunSeconds(0.05);  // well inside half of the 0.3 s icon pop
    TapMenu(MenuType::Play);
    // Outlasts all animations, so what remains is the final state. The interrupted button must
    // return to its original rest values, not to the half-grown ones it had when it was
    // deselected.
    test.RunSeconds(1.0);

    MenuButtonController& troop = *buttons[0];
    EXPECT_FALSE(troop.isButtonSelected);
    EXPECT_FLOAT_EQ(Icon(MenuType::Troop).anchoredPosition().y, ICON_REST_Y);
    EXPECT_FLOAT_EQ(Icon(MenuType::Troop).localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(troop.GetButtonHeight(), REST_HEIGHT);
    EXPECT_FLOAT_EQ(troop.GetButtonWidth(), REST_WIDTH);
    EXPECT_FLOAT_EQ(Icon(MenuType::Play).localScale().x, ICON_SELECTED_SCALE);
}

TEST_F(MenuTest, TheTroopButtonsRectangleIsHandedOutForItsBadge) {
    // No frame has run yet, so the selector must know its buttons as soon as construction is over.
    EXPECT_EQ(selector->GetMenuButtonRect(MenuType::Troop), &RectOf(buttons[0]->gameObject()));
    // A menu without an entry gives null, which callers have to expect.
    selector->menuDict.erase(MenuType::Leaderboard);
    EXPECT_EQ(selector->GetMenuButtonRect(MenuType::Leaderboard), nullptr);
}

}  // namespace
}  // namespace game
