#pragma once
// Short synthesised sound effects: tones, noise and envelopes, mono 22050 Hz, 16-bit.

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

constexpr int SAMPLE_RATE = 22050;

struct SoundRecipe {
    std::string name;
    std::function<std::vector<float>()> synthesize;  // samples in [-1, 1]
};

std::vector<SoundRecipe> SoundEffects();

// 16-bit PCM mono WAV; false (reported on stderr) when the file can't be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

}  // namespace assetgen
