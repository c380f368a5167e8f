/*
 * Adds a set of audio sources to its own object and hands them out in turn. Play copies a tag's
 * settings to the next source and starts it. Pause and mute act on the global listener instead, so
 * they need no loop over the pool.
 */
#include "game/framework/audio/GlobalAudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/framework/audio/AudioTagSO.h"

namespace game {

void GlobalAudioManager::Awake() {
    MonoSingleton<GlobalAudioManager>::Awake();
    // An instance for which IsStray() holds stops here with an empty pool, so its Play calls do
    // nothing and the mute state stays as it is.
    if (IsStray()) return;

    sourceCursor = 0;
    sourcePool.clear();
    if (poolSize < 1) {
        engine::Log::Warning("GlobalAudioManager on " + gameObject().name +
                             " has no audio sources (poolSize " + std::to_string(poolSize) +
                             "); sounds stay silent");
    }
    for (int i = 0; i < poolSize; ++i) {
        sourcePool.emplace_back(gameObject().AddComponent<engine::AudioSource>());
    }
    // Applies the stored choice and writes it back.
    SetMute(engine::Prefs::GetInt(MUTE_KEY, 0) == 1);
}

void GlobalAudioManager::Start() {
    Play(autoplayAtStart);
}

void GlobalAudioManager::Play(AudioTagSO* tag) {
    if (!tag) return;
    engine::AudioSource* source = GetNextSource();
    if (!source) return;
    source->clip = tag->clip;
    source->volume = tag->volume;
    // Each call can advance the tag's pitch sweep, so it is made once per play and only after a
    // source was found.
    source->pitch = tag->CalculatePitch();
    source->loop = tag->loop;
    source->ignoreListenerPause = tag->ignorePause;
    source->Play();
}

void GlobalAudioManager::Stop(AudioTagSO* tag) {
    if (!tag) return;
    for (const engine::Ref<engine::AudioSource>& source : sourcePool) {
        // Sources do not record their tag, so the clip is the only thing to match by.
        if (source && source->clip == tag->clip) source->Stop();
    }
}

void GlobalAudioManager::SetPause(bool state) {
    engine::AudioListener::SetPause(state);
}

void GlobalAudioManager::SetMute(bool state) {
    engine::AudioListener::SetVolume(state ? 0.0f : 1.0f);
    engine::Prefs::SetInt(MUTE_KEY, state ? 1 : 0);
}

bool GlobalAudioManager::IsMute() const {
    // Reads the listener, not the stored preference, and so reports the volume in effect.
    return engine::AudioListener::volume() < 0.01f;
}

engine::AudioSource* GlobalAudioManager::GetNextSource() {
    if (sourcePool.empty()) return nullptr;
    // Advances before use: the first play after Awake takes index 1, and with 32 sources index 0
    // is first used by the 32nd play.
    sourceCursor = (sourceCursor + 1) % int(sourcePool.size());
    return sourcePool[size_t(sourceCursor)].Get();
}

}  // namespace game
