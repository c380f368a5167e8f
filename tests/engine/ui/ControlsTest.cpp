/*
 * Drives the slider, toggle and input field both through their setters and through simulated
 * presses, and checks the value, the visible parts and the events raised. ControlsTest supplies
 * the canvas and event system that pointer input travels through, and InputFieldTest adds a wired
 * field whose listeners write into one list, so the order of different events can be compared.
 * Pointer positions are screen pixels, and the expected values follow from where the controls are
 * placed on a 1080x1920 screen. Typed text goes directly to the field's Receive methods and counts
 * only while the field has focus.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextElements.h"
#include "engine/ui/Toggle.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr Vector2 CENTRE{540, 960};

// The base class is constructed before `canvas`, so the scene exists by the time MakeCanvas runs
// in the initialiser list. The event system has to be there before a test presses or taps.
class ControlsTest : public UiTestScene {
protected:
    ControlsTest() : canvas(MakeCanvas("Canvas")) { MakeEventSystem(); }

    // Anchors on the parent's opposite corners with a zero size delta make the child exactly as
    // large as its parent, at whatever size that has.
    GameObject& Stretched(const std::string& name, Transform& parent) {
        GameObject& object = GameObject::CreateWith<RectTransform>(name, &parent);
        RectOf(object).SetAnchors({0, 0}, {1, 1});
        RectOf(object).SetSizeDelta({0, 0});
        return object;
    }

    // A 400 x 40 slider across the screen's centre, from x 340 to 740.
    Slider& MakeSlider() {
        GameObject& root = MakeImage("Slider", canvas.transform(), CENTRE, {400, 40});
        GameObject& fill = Stretched("Fill", Stretched("Fill Area", root.transform()).transform());
        GameObject& handle = Stretched("Handle", Stretched("Handle Area", root.transform()).transform());
        // The slider moves the handle by its anchors, so the size delta alone gives it width: 20
        // units, with the height still taken from the area.
        RectOf(handle).SetSizeDelta({20, 0});
        Slider& slider = root.AddComponent<Slider>();
        slider.fillRect = Ref<RectTransform>(RectOf(fill));
        slider.handleRect = Ref<RectTransform>(RectOf(handle));
        // The minimum is left at 0, so values run from 0 to 10 and one unit of value is 40 pixels
        // of the slider's width.
        slider.SetMaxValue(10);
        return slider;
    }

    GameObject& canvas;
};

TEST_F(ControlsTest, SliderValueIsClampedAndRoundedAndShown) {
    Slider& slider = MakeSlider();
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    slider.SetValue(15);
    slider.SetValue(15);  // clamps to the same value: no event
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(-3);
    // NaN ends up as 0, which the slider already holds after -3 was clamped, so it raises no
    // event.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider.value(), 0);
    slider.SetWholeNumbers(true);
    slider.SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    slider.SetValueWithoutNotify(7);
    // One entry each for 15 cut to 10, -3 cut to 0 and 4.6 rounded to 5. The repeated 15, the NaN
    // and the quiet 7 add nothing.
    EXPECT_EQ(changes, (std::vector<float>{10, 0, 5}));

    // A lower maximum pulls the value in, and says so.
    slider.SetMaxValue(6);
    EXPECT_FLOAT_EQ(slider.value(), 6);
    EXPECT_EQ(changes.back(), 6);
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 0.5f);
    // Both handle anchors sit at the same share of the area, so the handle keeps its width and is
    // centred there: 340 + 0.5 * 400 = 540.
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMax().x, 0.5f);
    EXPECT_NEAR(slider.handleRect->GetScreenRect().Center().x, 540, 1e-3f);

    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(1.5f);  // rounds to 2 of 6
    // Running from right to left, the fill is pinned to the right edge and its left anchor moves:
    // 2 of 6 filled leaves it at 1 - 1/3, about 0.667.
    EXPECT_NEAR(slider.fillRect->anchorMin().x, 1.0f - 2.0f / 6.0f, 1e-6f);
}

TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
    Slider& slider = MakeSlider();
    Press({440, 960});
    // (440 - 340) / 400 is a quarter of the width, so 2.5 of 10. The move to 642 gives 302 / 400 =
    // 0.755, and a pointer far beyond the end is held at 10.
    EXPECT_NEAR(slider.value(), 2.5f, 1e-4f);
    Move({642, 965});  // no threshold for sliders: every move counts
    EXPECT_NEAR(slider.value(), 7.55f, 1e-4f);
    Move({2000, 960});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    Release();

    // The value is still 10 from the drag. A press that got through would set it to 2.5.
    slider.interactable = false;
    Press({440, 960});
    Release();
    EXPECT_FLOAT_EQ(slider.value(), 10);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndCanBeSetQuietly) {
    GameObject& root = MakeImage("Toggle", canvas.transform(), CENTRE, {100, 100});
    GameObject& check = MakeImage("Check", root.transform(), {50, 50}, {60, 60});
    Toggle& toggle = root.AddComponent<Toggle>();
    toggle.graphic = Ref<Graphic>(check.GetComponent<Image>());
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // The quiet setter still has to hide the check mark; it leaves out only the event.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_TRUE(check.GetComponent<Image>()->enabled());
    Tap(CENTRE);
    EXPECT_FALSE(toggle.isOn());
    // The second SetIsOn(true) changes nothing and stays silent, so the tap's false follows
    // directly.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The label and hint fill the field and are handed over by reference, so tests can see what the
// user would. The limit of 5 counts whole characters with their marks, not bytes or code points.
class InputFieldTest : public ControlsTest {
protected:
    InputFieldTest() {
        GameObject& root = MakeImage("Field", canvas.transform(), CENTRE, {400, 80});
        label = &Stretched("Label", root.transform()).AddComponent<Text>();
        hint = &Stretched("Hint", root.transform()).AddComponent<Text>();
        field = &root.AddComponent<InputField>();
        field->textComponent = Ref<Text>(label);
        field->placeholder = Ref<Graphic>(hint);
        field->characterLimit = 5;
        field->onValueChanged.AddListener([this](const std::string& t) { events.push_back("changed:" + t); });
        field->onSubmit.AddListener([this](const std::string& t) { events.push_back("submit:" + t); });
        field->onEndEdit.AddListener([this](const std::string& t) { events.push_back("end:" + t); });
    }
    // An edit still open would end as the world goes, after `events` is gone.
    ~InputFieldTest() override { field->DeactivateInputField(); }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, TextIsCutToTheCharacterLimitAndShown) {
    EXPECT_TRUE(hint->enabled());
    field->SetText("abcdefg");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(label->text, "abcde");
    EXPECT_FALSE(hint->enabled());
    field->SetText("abcdefgh");  // the same after the cut: no event
    // The lone 0xFF byte is not valid UTF-8 and is stored as the replacement character. Being a
    // quiet set, it adds no event either.
    field->SetTextWithoutNotify("a\xFF");
    EXPECT_EQ(field->text(), "a\uFFFD");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:abcde"}));
}

TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsCharactersWhole) {
    field->SetTextWithoutNotify("abcd");
    field->ReceiveTextInput("x");  // not focused yet
    EXPECT_EQ(field->text(), "abcd");

    Tap(CENTRE);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(), field);
    // The letter and its accent arrive together and make the fifth character, which fills the
    // field.
    field->ReceiveTextInput("e\u0301");
    field->ReceiveTextInput("\u0302");  // a mark at the limit still joins its letter
    field->ReceiveTextInput("x\n");     // past the limit; the newline is dropped anyway
    EXPECT_EQ(field->text(), "abcde\u0301\u0302");
    // One backspace takes the e with both of its marks, since together they are one character.
    field->ReceiveBackspace();
    EXPECT_EQ(field->text(), "abcd");

    field->ReceiveSubmit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(InputField::focused(), nullptr);
    // Submitting raises submit first and then end. The refused x and the text typed without focus
    // leave no trace.
    EXPECT_EQ(events, (std::vector<std::string>{"changed:abcde\u0301", "changed:abcde\u0301\u0302",
                                                "changed:abcd", "submit:abcd", "end:abcd"}));
    field->ReceiveTextInput("z");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, TheLimitNeverPartsACharacterFromItsMarks) {
    Tap(CENTRE);
    ASSERT_TRUE(field->isFocused());
    for (const std::string character : {"\u0915\u093F", "\u2764\uFE0F", "o\u0308\u0301"}) {
        SCOPED_TRACE(character);
        std::string five;
        for (int i = 0; i < 5; ++i) five += character;
        // The sixth copy has to go as a whole. A limit counted in code points would keep less than
        // five copies, and a loose cut could leave a stray mark.
        field->SetText(five + character);
        EXPECT_EQ(field->text(), five);
        // Typed one code point at a time: the last character's marks still join it.
        field->SetText("abcd");
        size_t index = 0;
        while (index < character.size()) {
            const size_t start = index;
            DecodeUtf8(character, index);
            // Called to move `index` past one code point; the decoded value is not needed. For the
            // o with two marks this sends one byte and then two bytes twice. The base letter fills
            // the fifth place, and the marks must still get in.
            field->ReceiveTextInput(character.substr(start, index - start));
        }
        field->ReceiveTextInput("z");
        EXPECT_EQ(field->text(), "abcd" + character);
    }
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Button& button = MakeImage("Button", canvas.transform(), {540, 200}, {200, 100}).AddComponent<Button>();
    Tap(CENTRE);
    ASSERT_TRUE(field->isFocused());
    Tap({540, 1800});  // empty space
    EXPECT_FALSE(field->isFocused());
    // Losing focus raises end without submit, here with the empty text.
    EXPECT_EQ(events, (std::vector<std::string>{"end:"}));

    Tap(CENTRE);
    Tap({540, 200});
    EXPECT_FALSE(field->isFocused());
    // The button takes the selection in the same tap that closes the edit.
    EXPECT_EQ(EventSystem::current()->selectedGameObject(), &button.gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"end:", "end:"}));

    // A field that is not interactable does not take focus.
    field->interactable = false;
    Tap(CENTRE);
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
