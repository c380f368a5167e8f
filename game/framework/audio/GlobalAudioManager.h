#pragma once
// Plays sound assets on a fixed ring of audio sources made at creation, and keeps the player's
// mute choice (the listener's master volume, stored as a preference).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioTagSO;

class GlobalAudioManager : public MonoSingleton<GlobalAudioManager> {
public:
    static inline const std::string MUTE_KEY = "kalto_audio_muted";

    int poolSize = 32;
    AudioTagSO* autoplayAtStart = nullptr;  // non-owning; may be empty
    int sourceCursor = 0;                   // index of the source used last
    std::vector<engine::Ref<engine::AudioSource>> sourcePool;

    void Awake() override;
    void Start() override;

    // Plays on the next source of the ring, cutting off what it still played. An empty tag
    // plays nothing.
    void Play(AudioTagSO* tag);
    // Stops every source of the ring that holds the tag's clip, whichever tag started it.
    void Stop(AudioTagSO* tag);
    // Pauses the listener; sounds of tags that ignore the pause go on.
    void SetPause(bool state);
    void SetMute(bool state);
    bool IsMute() const;

    // Moves the cursor on and returns that source; nullptr for an empty ring.
    engine::AudioSource* GetNextSource();
};

}  // namespace game
