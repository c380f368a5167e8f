/*
 * Plays voices through OpenAL, with one source per voice and one buffer per clip, shared by the
 * voices that play it. Open makes the device and context; Start finds or fills the clip's buffer
 * and counts its user; later calls look the voice up by id and ignore unknown ones. A stopped
 * voice is deleted at once, while a released one plays on until Update finds it silent. Update
 * also frees buffers whose clip is gone and whose user count is zero, so it has to run regularly.
 */
#include "engine/audio/openal/OpenALAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// OpenAL rejects a pitch of 0; below this the voice is held instead.
constexpr float MIN_AUDIBLE_PITCH = 1e-4f;
// Set on a failure and never cleared, so later Open calls return null at once and the warning
// isn't repeated.
bool openFailed = false;

}  // namespace

struct OpenALAudioDevice::Impl {
    struct Buffer {
        // Weak, so the cache doesn't keep a clip alive. alBufferData copies the samples, so a
        // voice can sound on after its clip is gone.
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
        int users = 0;
    };
    struct Voice {
        ALuint source = 0;
        // Only a key into buffers, never followed, as the clip may be gone before the voice ends.
        const AudioClip* clip = nullptr;
        bool started = false;  // alSourcePlay has run (a voice may start paused)
        bool released = false;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string name;
    std::unordered_map<const AudioClip*, Buffer> buffers;
    std::map<VoiceId, Voice> voices;
    VoiceId nextVoice = 1;

    // The order matters: OpenAL won't delete a buffer still attached to a source or close a device
    // that still has a context, and a context must not be current when destroyed. The pointers can
    // be null when Open gave up halfway.
    ~Impl() {
        for (auto& [id, voice] : voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // The clip's samples in an OpenAL buffer, made on its first play.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        // A dead clip's address can be reused by a new one: the weak pointer tells them apart.
        if (it != buffers.end() && it->second.clip.lock() == clip) return it->second.buffer;
        if (it != buffers.end() && it->second.users == 0) {
            alDeleteBuffers(1, &it->second.buffer);
            buffers.erase(it);
        } else if (it != buffers.end()) {
            return 0;  // the old buffer still sounds; this rare play stays silent
        }
        // An OpenAL error stays set until it is read, so an old one is cleared first; otherwise it
        // would look like a failure of the call below.
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, clip->data().data(), ALsizei(clip->data().size() * sizeof(int16_t)),
                     ALsizei(clip->frequency()));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers[clip.get()] = Buffer{clip, buffer, 0};
        return buffer;
    }

    // A pitch of -2 plays at 2, and one near 0 is raised to the minimum while Holds keeps the
    // voice silent. Starting and pausing are left to Start and Apply.
    void Configure(const Voice& voice, const VoiceSettings& settings) {
        alSourcef(voice.source, AL_GAIN, std::max(settings.gain, 0.0f));
        alSourcef(voice.source, AL_PITCH, std::max(std::fabs(settings.pitch), MIN_AUDIBLE_PITCH));
        alSourcei(voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }

    static bool Holds(const VoiceSettings& settings) {
        return settings.paused || std::fabs(settings.pitch) < MIN_AUDIBLE_PITCH;
    }

    void Delete(std::map<VoiceId, Voice>::iterator it) {
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
        // The entry found is still this voice's own, because BufferFor never replaces a buffer
        // that has users.
        auto buffer = buffers.find(it->second.clip);
        if (buffer != buffers.end()) buffer->second.users--;
        voices.erase(it);
    }
};

std::unique_ptr<AudioDevice> OpenALAudioDevice::Open() {
    if (openFailed) return nullptr;
    // OpenAL Soft prints its own errors to stderr; the log line below says what matters. Read
    // once, at the library's first call, and only when the user set no level.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    auto impl = std::make_unique<Impl>();
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device) {
        openFailed = true;
        Log::Warning("No audio device could be opened; the game runs without sound");
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (!impl->context || !alcMakeContextCurrent(impl->context)) {
        openFailed = true;
        Log::Warning("No audio context could be made on the audio device; the game runs without sound");
        return nullptr;
    }
    const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
    impl->name = name ? name : "OpenAL";
    // The game's sounds are not placed in space: the listener stays at the origin.
    alListener3f(AL_POSITION, 0, 0, 0);
    return std::unique_ptr<AudioDevice>(new OpenALAudioDevice(std::move(impl)));
}

OpenALAudioDevice::OpenALAudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenALAudioDevice::~OpenALAudioDevice() = default;

std::string OpenALAudioDevice::Name() const {
    return "OpenAL: " + impl_->name;
}

VoiceId OpenALAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                                 float offsetSeconds) {
    if (!clip || clip->data().empty()) return 0;
    const ALuint buffer = impl_->BufferFor(clip);
    if (buffer == 0) return 0;
    alGetError();
    Impl::Voice voice;
    alGenSources(1, &voice.source);
    // Out of sources: this sound stays silent, the game's clock still runs it.
    if (alGetError() != AL_NO_ERROR) return 0;
    voice.clip = clip.get();
    // Counted only once a source exists, so the failed returns above have nothing to undo; Delete
    // takes the count back.
    impl_->buffers[clip.get()].users++;
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
    alSourcei(voice.source, AL_BUFFER, ALint(buffer));
    impl_->Configure(voice, settings);
    if (offsetSeconds > 0) alSourcef(voice.source, AL_SEC_OFFSET, offsetSeconds);
    if (!Impl::Holds(settings)) {
        alSourcePlay(voice.source);
        voice.started = true;
    }
    const VoiceId id = impl_->nextVoice++;
    impl_->voices[id] = voice;
    return id;
}

void OpenALAudioDevice::Apply(VoiceId id, const VoiceSettings& settings) {
    auto it = impl_->voices.find(id);
    if (it == impl_->voices.end()) return;
    Impl::Voice& voice = it->second;
    impl_->Configure(voice, settings);
    ALint state = AL_INITIAL;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (Impl::Holds(settings)) {
        if (state == AL_PLAYING) alSourcePause(voice.source);
    } else if (!voice.started || state == AL_PAUSED) {
        // Reached by a voice that has never played or is paused now. One that ran to its end is
        // AL_STOPPED and is left alone, as playing it would start the clip again.
        alSourcePlay(voice.source);
        voice.started = true;
    }
}

void OpenALAudioDevice::Seek(VoiceId id, float seconds) {
    auto it = impl_->voices.find(id);
    if (it != impl_->voices.end()) alSourcef(it->second.source, AL_SEC_OFFSET, std::max(seconds, 0.0f));
}

void OpenALAudioDevice::Stop(VoiceId id) {
    auto it = impl_->voices.find(id);
    if (it != impl_->voices.end()) impl_->Delete(it);
}

// The game's clock can reach the end slightly before the device does, so the source plays out its
// tail and Update deletes it afterwards.
void OpenALAudioDevice::Release(VoiceId id) {
    auto it = impl_->voices.find(id);
    if (it == impl_->voices.end()) return;
    // A looping voice never stops by itself.
    alSourcei(it->second.source, AL_LOOPING, AL_FALSE);
    it->second.released = true;
}

void OpenALAudioDevice::SetMasterVolume(float volume) {
    alListenerf(AL_GAIN, std::max(volume, 0.0f));
}

void OpenALAudioDevice::Update() {
    for (auto it = impl_->voices.begin(); it != impl_->voices.end();) {
        ALint state = AL_STOPPED;
        if (it->second.released) alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        // Anything but AL_PLAYING counts as finished, so a released voice that was paused or never
        // started is freed too. Voices not yet released are kept whatever their state, since their
        // ids may still be used.
        if (it->second.released && state != AL_PLAYING) {
            auto next = std::next(it);
            impl_->Delete(it);
            it = next;
        } else {
            ++it;
        }
    }
    // Buffers of clips nobody holds any more.
    std::erase_if(impl_->buffers, [](auto& entry) {
        const Impl::Buffer& buffer = entry.second;
        // The voices are freed first, so when the last user of a dead clip goes, its buffer can go
        // in the same Update.
        if (!buffer.clip.expired() || buffer.users > 0) return false;
        alDeleteBuffers(1, &buffer.buffer);
        return true;
    });
}

}  // namespace engine
