#pragma once
// Sound through OpenAL Soft on the default output device. The OpenAL headers stay in the .cpp.

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class OpenALAudioDevice final : public AudioDevice {
public:
    // nullptr when no device or context can be had; that logs one warning, once per run, and
    // later calls give nullptr without trying again.
    static std::unique_ptr<AudioDevice> Open();
    ~OpenALAudioDevice() override;

    std::string Name() const override;
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                  float offsetSeconds) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, float seconds) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetMasterVolume(float volume) override;
    void Update() override;

private:
    struct Impl;
    explicit OpenALAudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
