#pragma once
// The ear of the game: one master volume and one pause switch for every sound. Both are global
// to the engine, so they survive scene loads.

namespace engine {

class AudioListener {
public:
    // In [0, 1]; values outside are clamped, NaN reads as 0.
    static float volume();
    static void SetVolume(float volume);

    // Holds every source that doesn't ignore the listener's pause, keeping its place.
    static bool pause();
    static void SetPause(bool pause);

    static void ResetForTests();  // volume 1, not paused
};

}  // namespace engine
