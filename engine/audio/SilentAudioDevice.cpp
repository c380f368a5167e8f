/*
 * Records each started voice under a fresh id, counting from 1 so that 0 stays free for no voice;
 * Apply ignores ids it doesn't hold.
 */
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

VoiceId SilentAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings,
                                 float /*offsetSeconds*/) {
    const VoiceId voice = nextVoice_++;
    voices_[voice] = Voice{clip, settings};
    return voice;
}

void SilentAudioDevice::Apply(VoiceId voice, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.settings = settings;
}

}  // namespace engine
