/*
 * Keeps the game-side clocks of one main clip and its one-shots, while a device makes them
 * audible. Play and PlayOneShot both go through StartVoice, which registers the source with the
 * audio system; the system then calls Advance to move the clocks on and SyncDevice to pass on
 * changed settings. Advance decides when a clip ends, so a voice the device couldn't start (id 0)
 * still runs its full length in silence. The main clip and the one-shots share one pause flag.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float MAX_PITCH = 3.0f;
// Lets a clip whose length is a whole number of frames end on that frame.
constexpr double END_EPSILON = 1e-6;

// Null when there is no current world or no audio system is found in it; Stop, Pause and SetTime
// then change only the source's own state.
AudioSystem* ExistingSystem() {
    return World::HasCurrent() ? World::Current().FindSystem<AudioSystem>() : nullptr;
}

}  // namespace

float AudioSource::EffectivePitch() const {
    return std::isnan(pitch) ? 1.0f : Mathf::Clamp(pitch, -MAX_PITCH, MAX_PITCH);
}

bool AudioSource::HeldByListener() const {
    return AudioListener::pause() && !ignoreListenerPause;
}

// The one-shot scale isn't capped, so the gain can pass 1: volume 0.8 with scale 2 gives 1.6. NaN
// volume and pitch are replaced, as a NaN would make SyncDevice see a change every frame.
VoiceSettings AudioSource::SettingsFor(const Voice& voice, bool isMain) const {
    VoiceSettings settings;
    const float baseVolume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
    settings.gain = mute ? 0.0f : baseVolume * voice.volumeScale;
    settings.pitch = EffectivePitch();
    settings.loop = isMain && loop;
    settings.paused = paused_ || HeldByListener();
    return settings;
}

bool AudioSource::StartVoice(const std::shared_ptr<AudioClip>& voiceClip, float volumeScale, bool isMain) {
    if (!voiceClip) return false;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can't play a disabled audio source (" + gameObject().name + ")");
        return false;
    }
    AudioSystem& system = World::Current().GetSystem<AudioSystem>();
    Voice voice;
    voice.clip = voiceClip;
    voice.volumeScale = volumeScale;
    if (isMain) {
        // The old voice is cut before its id is overwritten, and the pause is lifted before
        // SettingsFor reads it, or the new clip would start held. A one-shot leaves the pause
        // alone, so it starts held on a paused source.
        if (main_) system.device().Stop(main_->id);
        paused_ = false;
    }
    voice.applied = SettingsFor(voice, isMain);
    voice.id = system.StartVoice(*this, voice.clip, voice.applied, !isMain);
    if (isMain) {
        main_ = std::move(voice);
    } else {
        oneShots_.push_back(std::move(voice));
    }
    // The flag stays set after a Stop until AudioSystem::Input drops the source, so Stop and Play
    // within one frame don't list it twice and advance it at double speed.
    if (!tracked_) {
        tracked_ = true;
        system.Track(*this);
    }
    return true;
}

void AudioSource::Play() {
    StartVoice(clip, 1.0f, true);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    StartVoice(oneShotClip, std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f), false);
}

void AudioSource::StopAll(AudioDevice* device) {
    if (device) {
        if (main_) device->Stop(main_->id);
        for (const Voice& voice : oneShots_) device->Stop(voice.id);
    }
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Stop() {
    AudioSystem* system = ExistingSystem();
    StopAll(system ? &system->device() : nullptr);
}

void AudioSource::Pause() {
    if (!main_ && oneShots_.empty()) return;
    paused_ = true;
    if (AudioSystem* system = ExistingSystem()) SyncDevice(system->device());
}

void AudioSource::UnPause() {
    paused_ = false;
    if (AudioSystem* system = ExistingSystem()) SyncDevice(system->device());
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_ || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ ? float(main_->time) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!main_ || std::isnan(seconds)) return;
    main_->time = Mathf::Clamp(seconds, 0.0f, main_->clip->length());
    if (AudioSystem* system = ExistingSystem()) system->device().Seek(main_->id, float(main_->time));
}

bool AudioSource::Advance(double seconds, AudioDevice& device) {
    // A held source with voices answers true, so it stays listed and later goes on from the same
    // place.
    if (paused_ || HeldByListener()) return main_ || !oneShots_.empty();
    const double step = seconds * std::fabs(EffectivePitch());
    if (main_) {
        main_->time += step;
        const double length = main_->clip->length();
        if (main_->time + END_EPSILON >= length) {
            // Time past the end carries over: 1.05 s in a 1 s loop becomes 0.05. The device loops
            // by itself and gets no Seek. An empty clip ends even when looping, since fmod by 0
            // gives NaN.
            if (loop && length > 0) {
                main_->time = std::fmod(main_->time, length);
            } else {
                device.Release(main_->id);
                main_.reset();
            }
        }
    }
    std::erase_if(oneShots_, [&](Voice& voice) {
        voice.time += step;
        if (voice.time + END_EPSILON < voice.clip->length()) return false;
        device.Release(voice.id);
        return true;
    });
    return main_ || !oneShots_.empty();
}

void AudioSource::SyncDevice(AudioDevice& device) {
    auto sync = [&](Voice& voice, bool isMain) {
        const VoiceSettings settings = SettingsFor(voice, isMain);
        if (settings == voice.applied) return;
        voice.applied = settings;
        device.Apply(voice.id, settings);
    };
    if (main_) sync(*main_, true);
    for (Voice& voice : oneShots_) sync(voice, false);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
