#pragma once
// Runs the sources each frame: moves their clips on by the frame's unscaled time, ends finished
// ones, and passes volume, pitch and pause changes (the listener's too) to the audio device.
// Every play is also kept in a list that tests read.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSource;

struct AudioPlayEvent {
    std::string clipName;
    std::string sourceName;  // the source's object
    float volume = 1.0f;  // the source's volume x the one-shot scale (0 when muted), before the master volume
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    int frame = 0;
};

class AudioSystem final : public WorldSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The app's choice, read when a World's audio system opens its device (at its first sound):
    // OpenAL in the window, the silent device headless. OpenAL falls back to silence when no
    // device opens.
    static void UseOpenAL(bool use);
    static bool UsesOpenAL();

    AudioDevice& device() { return *device_; }

    // What played in the current World, oldest first (the most recent few thousand).
    static const std::vector<AudioPlayEvent>& PlayedForTests();
    static void ClearPlayedForTests();

    void Input() override;
    void Render() override;

    // For AudioSource.
    VoiceId StartVoice(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip,
                       const VoiceSettings& settings, bool oneShot);
    void Track(AudioSource& source);

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioPlayEvent> played_;
    float appliedMasterVolume_ = -1.0f;
};

}  // namespace engine
