// Press feedback: the shrink and the spring back over 0.1 s of real time, the haptic and the sound
// on release only while the button is interactable, and a button switched off while held.

#include "game/home/menu/ButtonInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Button.h"
#include "game/framework/audio/AudioTagSO.h"
#include "game/framework/audio/GlobalAudioManager.h"
#include "tests/support/UiTestScene.h"

namespace game {
namespace {

using engine::GameObject;
using testing_support::RectOf;

// Puts one button through simulated presses and frames, then reads back its scale, the recorded
// haptics and the number of playing sources. The fixture hangs the Button and the component under
// test on the same image at CENTRE, so a press there reaches both, and gives the component a tag
// whose clip plays through a pool of two sources. The tests run a frame before pressing and then
// step frames to see the scale move or stay. The audio listener, the haptic records and the time
// scale are shared statics, which is why the fixture resets them.
constexpr engine::Vector2 CENTRE{540, 960};

class ButtonInteractionTest : public testing_support::UiTestScene {
protected:
    ButtonInteractionTest() {
        engine::AudioListener::ResetForTests();
        engine::Haptics::ClearRecordedForTests();
        HapticManager::ResetForTests();
        // 22050 mono samples at 22050 Hz make one second of silence, long enough to be still
        // playing when the sounds are counted six frames after the release.
        tag.clip = engine::AudioClip::FromSamples("tap", std::vector<float>(22050, 0.0f), 1, 22050);

        engine::ConstructionScope scope;
        testing_support::MakeEventSystem();
        audio = &GameObject::Create("Audio").AddComponent<GlobalAudioManager>();
        audio->poolSize = 2;
        GameObject& canvas = MakeCanvas("Canvas");
        GameObject& object = MakeImage("Button", canvas.transform(), CENTRE, {300, 120});
        button = &object.AddComponent<engine::Button>();
        feedback = &object.AddComponent<ButtonInteraction>();
        feedback->soundTag = &tag;
    }
    ~ButtonInteractionTest() override {
        // The first test leaves the global time scale at 0, which would freeze scaled time for
        // whatever runs next.
        engine::Time::SetTimeScale(1);
        engine::AudioListener::ResetForTests();
    }

    float Scale() { return feedback->transform().localScale().x; }
    int SoundsPlaying() {
        int playing = 0;
        for (const auto& source : audio->sourcePool) playing += source->isPlaying();
        return playing;
    }

    AudioTagSO tag;
    GlobalAudioManager* audio = nullptr;
    engine::Button* button = nullptr;
    ButtonInteraction* feedback = nullptr;
};

TEST_F(ButtonInteractionTest, HoldShrinksAndReleaseSpringsBackOnRealTimeWithHapticAndSound) {
    test.RunFrames(1);
    engine::Time::SetTimeScale(0);  // a paused game still answers its buttons
    Press(CENTRE);
    test.RunFrames(3);
    // Three frames are half of the 0.1 s, so a scale strictly between the two ends shows an
    // animation and not a jump.
    EXPECT_GT(Scale(), 0.95f);
    EXPECT_LT(Scale(), 1.0f);
    test.RunFrames(4);  // 0.1 s is six frames of 1/60 s
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    // Holding alone gives neither haptic nor sound; both wait for the release.
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_EQ(SoundsPlaying(), 0);

    Release();
    test.RunFrames(6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    ASSERT_EQ(engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].strength, engine::HapticStrength::Medium);
    EXPECT_EQ(SoundsPlaying(), 1);
}

TEST_F(ButtonInteractionTest, ANonInteractableButtonGivesNoFeedback) {
    button->interactable = false;
    test.RunFrames(1);
    Press(CENTRE);
    test.RunFrames(10);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Release();
    test.RunFrames(10);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(ButtonInteractionTest, AButtonThatStopsBeingInteractableWhileHeldGetsItsScaleBack) {
    test.RunFrames(1);
    Press(CENTRE);
    test.RunFrames(10);
    // An assertion, because the check for 1.0 below would prove nothing if the button had never
    // shrunk.
    ASSERT_FLOAT_EQ(Scale(), 0.95f);
    button->interactable = false;
    Release();
    test.RunFrames(10);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());  // still no feedback for it
    EXPECT_EQ(SoundsPlaying(), 0);
}

TEST_F(ButtonInteractionTest, AButtonSwitchedOffWhileHeldComesBackAtRest) {
    test.RunFrames(1);
    Press(CENTRE);
    test.RunFrames(10);
    feedback->gameObject().SetActive(false);
    Release();
    feedback->gameObject().SetActive(true);
    // One frame is far less than the six the spring back takes, so the scale must be put back at
    // once and not animated from 0.95.
    test.RunFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
}  // namespace game
