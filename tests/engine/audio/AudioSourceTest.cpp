/*
 * Checks audio sources against the silent device, counting time in frames of the test world at 60
 * per second. A source starts voices through the world's audio system, and the tests look at both
 * ends: the source's own clock and flags, and the voices and settings the device holds. Most use a
 * half-second clip, which lasts 30 frames at normal pitch. Listener pause and volume are shared
 * state, so the fixture resets them around each test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Low, to keep clips small: half a second is 50 samples.
constexpr int FREQUENCY = 100;

std::shared_ptr<AudioClip> ClipOfSeconds(const std::string& name, float seconds) {
    return AudioClip::FromSamples(name, std::vector<float>(size_t(seconds * FREQUENCY), 0.1f), 1, FREQUENCY);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { AudioListener::ResetForTests(); }
    void TearDown() override { AudioListener::ResetForTests(); }

    AudioSource& MakeSource(const std::string& name = "Speaker") {
        AudioSource& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.clip = halfSecond;
        return source;
    }
    SilentAudioDevice& Device() {
        // The cast to a reference throws if the world runs on another device, so a wrong setup
        // fails here and not in a later check.
        return dynamic_cast<SilentAudioDevice&>(test.world().GetSystem<AudioSystem>().device());
    }

    testing_support::TestWorld test;  // 60 frames per second
    std::shared_ptr<AudioClip> halfSecond = ClipOfSeconds("half", 0.5f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOverPitchInGameTime) {
    // Frames are 30 divided by the pitch's size, so -2 lasts as long as 2. A pitch of 5 ends after
    // 10 frames, not 6, which shows it is held to 3.
    const struct {
        float pitch;
        int frames;
    } cases[] = {{1.0f, 30}, {2.0f, 15}, {-2.0f, 15}, {0.5f, 60}, {5.0f, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = MakeSource();
        source.pitch = c.pitch;
        source.Play();
        // Stopping one frame short and then running the last one pins the end to an exact frame.
        test.RunFrames(c.frames - 1);
        EXPECT_TRUE(source.isPlaying());
        test.RunFrames(1);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_FLOAT_EQ(source.time(), 0.0f);
        Object::Destroy(source.gameObject());
    }
    test.RunFrames(1);
    EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(AudioSourceTest, SoundIgnoresTheTimeScale) {
    AudioSource& source = MakeSource();
    source.Play();
    // The time scale is global, so it is put back to 1 at the end for later tests.
    Time::SetTimeScale(0.0f);
    test.RunFrames(30);
    EXPECT_FALSE(source.isPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPlaysUntilStopped) {
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    test.RunFrames(45);
    EXPECT_TRUE(source.isPlaying());
    // 45 frames are 0.75 s; one full pass of 0.5 s leaves 0.25 s.
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stop removes the voice at once, without waiting for a frame.
    EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsOnlySourcesThatDontIgnoreIt) {
    AudioSource& held = MakeSource("Held");
    AudioSource& free = MakeSource("Free");
    free.ignoreListenerPause = true;
    held.Play();
    free.Play();
    test.RunFrames(10);
    AudioListener::SetPause(true);
    test.RunFrames(25);
    // Held at the 10 frames played before the pause. It still counts as playing, unlike a source
    // stopped by its own Pause.
    EXPECT_NEAR(held.time(), 10.0f / 60.0f, 1e-4f);
    EXPECT_TRUE(held.isPlaying());
    // This one kept running, and 10 + 25 frames are past its 30.
    EXPECT_FALSE(free.isPlaying());
    for (const auto& [id, voice] : Device().Voices()) EXPECT_TRUE(voice.settings.paused);

    AudioListener::SetPause(false);
    // 10 + 19 makes 29 of the 30 frames, so the clip ends on the next one.
    test.RunFrames(19);
    EXPECT_TRUE(held.isPlaying());
    test.RunFrames(1);
    EXPECT_FALSE(held.isPlaying());
}

TEST_F(AudioSourceTest, OwnPauseStopsTheClockAndUnPauseGoesOn) {
    AudioSource& source = MakeSource();
    source.Play();
    test.RunFrames(10);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Longer than the whole clip, so a clock that kept running would have finished it.
    test.RunFrames(40);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10.0f / 60.0f, 1e-4f);
    test.RunFrames(20);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaysAreRecordedWithVolumePitchAndLoop) {
    AudioSource& source = MakeSource("Ring");
    source.volume = 0.4f;
    source.pitch = 1.5f;
    source.loop = true;
    // Gives the frame number in the record a value other than zero.
    test.RunFrames(2);
    source.Play();
    source.volume = 7.0f;  // used clamped
    source.PlayOneShot(ClipOfSeconds("pop", 0.1f), 0.5f);

    // A record keeps the values from the moment of the call: the first still shows 0.4 though the
    // volume changed afterwards. The one-shot has 7.0 clamped to 1 and multiplied by its own 0.5,
    // and it doesn't loop although its source does.
    const auto& played = AudioSystem::PlayedForTests();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clipName, "half");
    EXPECT_EQ(played[0].sourceName, "Ring");
    EXPECT_FLOAT_EQ(played[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
    EXPECT_TRUE(played[0].loop);
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_EQ(played[0].frame, 2);
    EXPECT_EQ(played[1].clipName, "pop");
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);
    EXPECT_FALSE(played[1].loop);
    EXPECT_TRUE(played[1].oneShot);
}

TEST_F(AudioSourceTest, ChangesReachTheDeviceOnTheNextFrame) {
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    source.volume = 0.25f;
    source.pitch = 2.0f;
    AudioListener::SetVolume(0.5f);
    test.RunFrames(1);
    ASSERT_EQ(Device().Voices().size(), 1u);
    const VoiceSettings& settings = Device().Voices().begin()->second.settings;
    // The listener's volume goes to the device as master volume and is not multiplied into the
    // voice's gain.
    EXPECT_FLOAT_EQ(settings.gain, 0.25f);
    EXPECT_FLOAT_EQ(settings.pitch, 2.0f);
    EXPECT_FLOAT_EQ(Device().masterVolume(), 0.5f);

    source.mute = true;
    test.RunFrames(1);
    EXPECT_FLOAT_EQ(Device().Voices().begin()->second.settings.gain, 0.0f);
    // Muting takes the gain to 0 but leaves the clip running.
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayCutsOffTheLastClipButNotOneShots) {
    AudioSource& source = MakeSource();
    source.Play();
    source.PlayOneShot(ClipOfSeconds("long", 2.0f));
    test.RunFrames(20);
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    // The restarted clip replaces its old voice, so there are two voices and not three.
    EXPECT_EQ(Device().Voices().size(), 2u);
    // The clip ends after its 30 frames, while the one-shot is at frame 50 of 120.
    test.RunFrames(30);
    EXPECT_TRUE(source.isPlaying());  // the one-shot still runs
    EXPECT_EQ(Device().Voices().size(), 1u);
    // Unlike Play, Stop ends the one-shots as well.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceSilencesIt) {
    AudioSource& disabled = MakeSource("Disabled");
    AudioSource& destroyed = MakeSource("Destroyed");
    disabled.Play();
    destroyed.Play();
    disabled.gameObject().SetActive(false);
    // Deactivating takes effect at once, while the destroyed source is checked after a frame.
    EXPECT_FALSE(disabled.isPlaying());
    Object::Destroy(destroyed.gameObject());
    test.RunFrames(1);
    EXPECT_TRUE(Device().Voices().empty());

    test.log().Clear();
    disabled.Play();
    EXPECT_FALSE(disabled.isPlaying());
    // Play on an inactive object does nothing but log one warning.
    EXPECT_EQ(test.log().Messages(LogType::Warning).size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndAMissingClipPlaysNothing) {
    GameObject& object = GameObject::Create("Auto");
    // Inactive while it is set up, so the clip and playOnAwake are in place when the source is
    // enabled.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = halfSecond;
    source.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying());

    AudioSource& empty = GameObject::Create("Empty").AddComponent<AudioSource>();
    empty.Play();
    empty.PlayOneShot(nullptr);
    EXPECT_FALSE(empty.isPlaying());
    // The one record is from the source that started itself; plays without a clip are not
    // recorded.
    EXPECT_EQ(AudioSystem::PlayedForTests().size(), 1u);
}

}  // namespace
