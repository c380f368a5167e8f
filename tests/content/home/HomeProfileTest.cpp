// The profile of the real home scene: the name rules as the player types, the name everywhere
// it is shown, the settings switches and the toast.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/services/Haptics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/home/leaderboard/LeaderboardEntryView.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/profile/NameChangePopup.h"
#include "tests/content/home/HomeSceneFixture.h"

namespace home_test {
namespace {

const std::string LENGTH = "Name must be between 3 and 12 characters long!";
const std::string TAKEN = "Please choose another name.";

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class HomeProfileTest : public HomeSceneFixture {
protected:
    void OpenNamePopup() {
        if (!IsShown("UserInfoPopup")) Tap("ProfileButton");
        TapIn("UserInfoPopup", "ChangeNameButton");
    }
    // Types into the name field as the keyboard does, after clearing it.
    void Type(const std::string& typed) {
        TapIn("NameChangePopup", "NameField", 0.0f);
        engine::InputField* field = engine::InputField::focused();
        ASSERT_NE(field, nullptr);
        while (!field->text().empty()) field->ReceiveBackspace();
        field->ReceiveTextInput(typed);
    }
    // The toast a name gets, "" when it is accepted.
    std::string Submit(const std::string& typed) {
        test.RunUntil([&] { return Toast().empty(); });  // an earlier refusal has gone
        OpenNamePopup();
        Type(typed);
        TapIn("NameChangePopup", "OkButton", 0.0f);
        const std::string toast = Toast();
        test.RunSeconds(POPUP_SETTLE_SECONDS);
        return toast;
    }
    std::string StoredName() { return engine::Prefs::GetString("player_name", "<none>"); }
    std::string RowName() { return game::LeaderboardManager::instance->playerEntryView->nameLabel->text; }
};

TEST_F(HomeProfileTest, NamesOfThreeToTwelveTextElementsAreAcceptedButNotTheDefault) {
    OpenHome();
    struct Case {
        std::string typed;
        std::string toast;  // empty: accepted
    };
    const std::string accented = "e\xCC\x81";  // e and a combining acute: one element
    const Case cases[] = {
        {"ab", LENGTH},
        {"abc", ""},
        {"abcdefghijkl", ""},
        {"abcdefghijklm", LENGTH},
        {"Player", TAKEN},
        {"player", ""},
        {"Player ", ""},
        {"   ", ""},
        {Repeat(accented, 12), ""},
        {Repeat(accented, 13), LENGTH},
        {"\xF0\x9F\x8E\xAF\xF0\x9F\x8E\xAF", LENGTH},  // two emoji: two elements
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = StoredName();
        EXPECT_EQ(Submit(c.typed), c.toast);
        if (c.toast.empty()) {
            EXPECT_EQ(StoredName(), c.typed);
            EXPECT_FALSE(IsShown("NameChangePopup"));
            EXPECT_EQ(engine::InputField::focused(), nullptr);  // the keyboard is let go
        } else {
            EXPECT_EQ(StoredName(), before);
            EXPECT_TRUE(IsShown("NameChangePopup"));  // the player can try again
            TapIn("NameChangePopup", "Close");
        }
    }
}

TEST_F(HomeProfileTest, TheLengthRuleCountsACharacterWithItsMarksAsOne) {
    OpenHome();
    const std::pair<const char*, std::string> characters[] = {
        {"Devanagari ki", "\u0915\u093F"},      // a consonant with its vowel sign
        {"emoji", "\u2764\uFE0F"},              // a heart with its emoji selector
        {"Latin", "o\u0308\u0301"},             // a letter with two marks
        {"skin tone", "\U0001F44D\U0001F3FD"},  // a thumb with its modifier
    };
    for (const auto& [label, character] : characters) {
        for (const auto& [count, toast] : {std::pair{2, LENGTH}, std::pair{3, std::string()},
                                           std::pair{12, std::string()}, std::pair{13, LENGTH}}) {
            SCOPED_TRACE(std::string(label) + " x " + std::to_string(count));
            const std::string typed = Repeat(character, count);
            EXPECT_EQ(Submit(typed), toast);
            if (toast.empty()) {
                EXPECT_EQ(StoredName(), typed);
            } else {
                TapIn("NameChangePopup", "Close");
            }
        }
    }
}

TEST_F(HomeProfileTest, ATypedNameIsPlainTextEverywhereItIsShown) {
    OpenHome();
    EXPECT_EQ(TextOf(Object("ProfileButton"), "Name"), "Player");
    EXPECT_EQ(Submit("<b>Ace\x07</b>"), "");  // the bell is dropped as it is typed
    const std::string name = "<b>Ace</b>";
    EXPECT_EQ(StoredName(), name);
    EXPECT_TRUE(IsShown("UserInfoPopup"));  // the profile stays beneath, redrawn
    EXPECT_EQ(TextOf(Object("UserInfoPopup"), "UserName"), name);
    EXPECT_EQ(TextOf(Object("ProfileButton"), "Name"), name);
    EXPECT_EQ(RowName(), name);
    for (engine::Text* label :
         {game::LeaderboardManager::instance->playerEntryView->nameLabel.Get(),
          testing_support::FindChildNamed(Object("ProfileButton"), "Name")->GetComponent<engine::Text>()}) {
        ASSERT_EQ(label->Runs().size(), 1u);
        EXPECT_EQ(label->Runs()[0].text, name);
    }
    EXPECT_EQ(test.log().CountContaining(name), 0);
}

TEST_F(HomeProfileTest, AHandEditedNameIsCleanedBeforeItIsShown) {
    engine::Prefs::SetString("player_name", "Ace\nof\x1B[31mSpades");
    OpenHome();
    EXPECT_EQ(TextOf(Object("ProfileButton"), "Name"), "Aceof[31mSpades");
    engine::Prefs::SetString("player_name", "\t\n");
    EXPECT_EQ(game::NameChangePopup::GetPlayerName(), "Player");
}

TEST_F(HomeProfileTest, SettingsShowTheStoredStateAndApplyEachFlipAtOnce) {
    engine::Prefs::SetInt("kalto_haptics_enabled", 0);
    OpenHome();
    engine::AudioListener::SetVolume(0.5f);  // not muted, and not what a toggle would set
    Tap("SettingsButton");
    auto& sound = Component<engine::Toggle>("SoundToggle");
    auto& haptics = Component<engine::Toggle>("HapticsToggle");
    EXPECT_TRUE(sound.isOn());
    EXPECT_FALSE(haptics.isOn());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);  // opening changed nothing

    Tap(sound.gameObject());
    EXPECT_FALSE(sound.isOn());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("kalto_audio_muted"), 1);
    Tap(haptics.gameObject());
    EXPECT_EQ(engine::Prefs::GetInt("kalto_haptics_enabled"), 1);

    TapIn("SettingsPopup", "Close");
    sound.SetIsOn(true);  // closed: nothing listens
    EXPECT_EQ(engine::Prefs::GetInt("kalto_audio_muted"), 1);

    engine::Haptics::ClearRecordedForTests();
    Tap("SettingsButton");
    EXPECT_FALSE(sound.isOn());
    EXPECT_EQ(engine::Haptics::Recorded().size(), 1u);  // haptics are on again

    engine::AudioListener::ResetForTests();
    OpenHome();  // the next start applies the stored choice
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
}

TEST_F(HomeProfileTest, TheLastOfQuickToastsStaysThreeSecondsOfRealTime) {
    OpenHome();
    auto& toast = *game::ToastMessagePopup::instance;
    toast.ShowMessage("one", 3);
    test.RunSeconds(1.0);
    toast.ShowMessage("two", 3);
    test.RunSeconds(1.0);
    toast.ShowMessage("three", 3);
    EXPECT_EQ(Toast(), "three");
    engine::Time::SetTimeScale(2.0f);
    test.RunSeconds(2.8 * 2.0);
    EXPECT_EQ(Toast(), "three");
    engine::Time::SetTimeScale(0.5f);
    test.RunSeconds(0.3 * 0.5);
    EXPECT_EQ(Toast(), "");
}

}  // namespace
}  // namespace home_test
