/*
 * Keeps the master volume and pause flag as plain file-level variables; the setters touch no
 * device, so the audio system and the sources pick up a change when they next read it.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float masterVolume = 1.0f;
bool paused = false;

}  // namespace

float AudioListener::volume() {
    return masterVolume;
}

void AudioListener::SetVolume(float volume) {
    masterVolume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
}

bool AudioListener::pause() {
    return paused;
}

void AudioListener::SetPause(bool pause) {
    paused = pause;
}

void AudioListener::ResetForTests() {
    masterVolume = 1.0f;
    paused = false;
}

}  // namespace engine
