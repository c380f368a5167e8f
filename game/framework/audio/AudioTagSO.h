#pragma once
// A sound asset: a clip with its volume, looping and pitch variation (at random or as a sweep
// that moves with every play).
//
// Data assets are plain objects owned by the asset store for the whole run.

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace game {

class AudioTagSO {
public:
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 3.0f;

    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    bool loop = false;
    bool ignorePause = false;
    bool linearPitch = false;  // sweep stepwise instead of at random
    float volume = 0.5f;
    float pitch = 1.0f;
    float pitchRandomization = 0.0f;  // half-width of the pitch range
    float pitchTravel = 0.01f;        // sweep step per play
    float linearPitchCursor = 0.0f;   // moved by every play for as long as the asset lives

    // A pitch in pitch ± pitchRandomization, always within [MIN_PITCH, MAX_PITCH].
    float CalculatePitch();
};

}  // namespace game
