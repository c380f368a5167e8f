/*
 * Runs one source through play, one-shot, pause, seek and destruction with the OpenAL device
 * switched on. The checks hold for whichever device the world ends up with, since a clip's end
 * comes from the game's clock.
 */
#include "engine/audio/openal/OpenALAudioDevice.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// CI has no sound card; OpenAL's null backend may open instead. Either way the game's clock
// runs the sounds and at most one line is logged.
TEST(OpenALAudioDeviceTest, TheNullBackendEitherPlaysOrFallsBackWithOneLine) {
    testing_support::EnvironmentGuard environment;
    // Set before the world is created, so it is in place when the device is opened.
    environment.Set("ALSOFT_DRIVERS", "null");
    AudioSystem::UseOpenAL(true);
    {
        testing_support::TestWorld test;
        AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.clip = AudioClip::FromSamples("tone", std::vector<float>(100, 0.2f), 1, 200);  // 0.5 s
        source.loop = true;
        source.Play();
        source.PlayOneShot(AudioClip::FromSamples("stereo", std::vector<float>(40, 0.1f), 2, 200));
        const std::string deviceName = test.world().GetSystem<AudioSystem>().device().Name();
        // The fallback has to explain itself in exactly one line; a real device may not warn.
        if (deviceName == "silent") {
            EXPECT_EQ(test.log().Lines().size(), 1u);
        } else {
            EXPECT_EQ(deviceName.rfind("OpenAL", 0), 0u);
            EXPECT_EQ(test.log().Messages(LogType::Warning).size(), 0u);
        }
        test.RunFrames(10);
        source.pitch = 0.0f;  // held, not an OpenAL error
        AudioListener::SetPause(true);
        test.RunFrames(5);
        AudioListener::SetPause(false);
        source.pitch = 2.0f;
        source.volume = 0.5f;
        // At pitch 2 the remaining 0.1 s lasts 3 frames, so the clip still plays after 2 and is
        // over after 10 more.
        source.SetTime(0.4f);
        source.loop = false;
        test.RunFrames(2);
        EXPECT_TRUE(source.isPlaying());
        test.RunFrames(10);
        EXPECT_FALSE(source.isPlaying());
        source.Play();
        Object::Destroy(source.gameObject());
        test.RunFrames(1);
    }
    // The switch is global and outlives the world, so it is turned off for later tests.
    AudioSystem::UseOpenAL(false);
    AudioListener::ResetForTests();
}

}  // namespace
