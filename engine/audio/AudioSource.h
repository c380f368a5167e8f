#pragma once
// Plays clips. Whether a source is playing, and where it is in its clip, follows the frames'
// unscaled time (sound doesn't slow down with the time scale), so it reads the same headless and
// with a sound card.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // used within [0, 1]
    float pitch = 1.0f;   // used within [-3, 3]; the clip plays at |pitch| times its speed
    bool playOnAwake = false;
    bool loop = false;
    bool ignoreListenerPause = false;
    bool mute = false;  // silent, but time goes on

    // Starts `clip` from its beginning, cutting off what this source played before (one-shots
    // go on). A disabled source logs a warning and stays silent; without a clip nothing happens.
    void Play();
    // Stops everything this source plays, one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever else plays, at `volume` x `volumeScale`; it never loops.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);

    // True while a clip or one-shot is under way and the source isn't paused. A source held by
    // the listener's pause still counts as playing.
    bool isPlaying() const;
    // Seconds into the clip started by Play; 0 when none plays.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceId id = 0;
        double time = 0;
        float volumeScale = 1.0f;
        VoiceSettings applied;
    };

    VoiceSettings SettingsFor(const Voice& voice, bool isMain) const;
    bool HeldByListener() const;
    float EffectivePitch() const;
    bool StartVoice(const std::shared_ptr<AudioClip>& voiceClip, float volumeScale, bool isMain);
    // Called by the audio system: moves time on and ends finished clips. False once nothing plays.
    bool Advance(double seconds, AudioDevice& device);
    // Sends changed volumes, pitches and pause states to the device.
    void SyncDevice(AudioDevice& device);
    void StopAll(AudioDevice* device);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool tracked_ = false;
};

}  // namespace engine
