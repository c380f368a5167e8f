#pragma once
// The device without sound: headless runs, tests, and machines where no audio device opens.
// It keeps the voices it was given, so what would be heard can be checked.

#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
    };

    std::string Name() const override { return "silent"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                  float offsetSeconds) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId, float) override {}
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void Release(VoiceId voice) override { voices_.erase(voice); }
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }

    // The voices that would sound now (started, not stopped or finished).
    const std::map<VoiceId, Voice>& Voices() const { return voices_; }
    float masterVolume() const { return masterVolume_; }

private:
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1.0f;
};

}  // namespace engine
