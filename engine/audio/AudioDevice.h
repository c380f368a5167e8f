#pragma once
// Where sounds are heard. The audio system decides what plays and when it ends, by game time;
// a device only makes it audible, so every device behaves the same to the game.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// 0 is no voice: a device that can't start a sound returns it, and calls with it do nothing.
using VoiceId = uint64_t;

struct VoiceSettings {
    float gain = 1.0f;   // the source's volume, before the master volume
    float pitch = 1.0f;  // speed factor; the device plays |pitch| and holds the voice at 0
    bool loop = false;
    bool paused = false;
    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string Name() const = 0;

    // Starts `clip` `offsetSeconds` in.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                          float offsetSeconds) = 0;
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;
    // Cuts the voice off now.
    virtual void Stop(VoiceId voice) = 0;
    // The voice has reached its end by the game's clock: let it finish by itself, then free it.
    virtual void Release(VoiceId voice) = 0;

    virtual void SetMasterVolume(float volume) = 0;
    // Once a frame, for housekeeping.
    virtual void Update() {}
};

}  // namespace engine
