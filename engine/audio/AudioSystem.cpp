/*
 * Owns the audio device and the list of sources with something under way. A source records its
 * play through StartVoice and joins the list through Track. Input advances each listed source and
 * drops those that have finished or no longer exist, and Render pushes the master volume and the
 * sources' changed settings to the device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/openal/OpenALAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

bool useOpenAL = false;
// The play list is for checking what happened lately; a long run must not grow it for ever.
constexpr size_t MAX_PLAY_EVENTS = 4096;

}  // namespace

AudioSystem::AudioSystem() {
    if (useOpenAL) device_ = OpenALAudioDevice::Open();
    // Open gives null on failure, so this fallback makes sure device_ is set; the other methods
    // use it unchecked.
    if (!device_) device_ = std::make_unique<SilentAudioDevice>();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::UseOpenAL(bool use) {
    useOpenAL = use;
}

bool AudioSystem::UsesOpenAL() {
    return useOpenAL;
}

const std::vector<AudioPlayEvent>& AudioSystem::PlayedForTests() {
    return World::Current().GetSystem<AudioSystem>().played_;
}

void AudioSystem::ClearPlayedForTests() {
    World::Current().GetSystem<AudioSystem>().played_.clear();
}

VoiceId AudioSystem::StartVoice(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip,
                                const VoiceSettings& settings, bool oneShot) {
    // Dropping the older half at once, 2048 of 4096, shifts the vector at most once in 2048 plays.
    if (played_.size() >= MAX_PLAY_EVENTS)
        played_.erase(played_.begin(), played_.begin() + MAX_PLAY_EVENTS / 2);
    played_.push_back(AudioPlayEvent{clip->name(), source.gameObject().name, settings.gain, settings.pitch,
                                     settings.loop, oneShot, Time::frameCount()});
    return device_->Start(clip, settings, 0.0f);
}

void AudioSystem::Track(AudioSource& source) {
    sources_.emplace_back(source);
}

void AudioSystem::Input() {
    const double seconds = Time::unscaledDeltaTime();
    std::erase_if(sources_, [&](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.Get();
        if (!source) return true;
        if (source->Advance(seconds, *device_)) return false;
        // Clearing the flag as the entry goes lets the source's next play list it again.
        source->tracked_ = false;
        return true;
    });
}

void AudioSystem::Render() {
    // The applied value starts at -1, outside the listener's [0, 1], so the first Render always
    // sends the volume.
    if (AudioListener::volume() != appliedMasterVolume_) {
        appliedMasterVolume_ = AudioListener::volume();
        device_->SetMasterVolume(appliedMasterVolume_);
    }
    for (const Ref<AudioSource>& ref : sources_) {
        if (AudioSource* source = ref.Get()) source->SyncDevice(*device_);
    }
    device_->Update();
}

}  // namespace engine
