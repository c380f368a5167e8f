#pragma once
// A sound held in memory as 16-bit interleaved samples. Clips load from WAV files in the assets'
// sounds folder and are shared: every user of a clip holds the same loaded copy.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
    struct ConstructionKey {};

public:
    // assets/sounds/NAME.wav, loaded once and cached (a failure too). A missing or malformed file
    // logs one warning and gives nullptr.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // Any WAV file, not cached; the name defaults to the file's stem.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path, std::string name = "");
    // A clip made in code from interleaved samples in [-1, 1]; nullptr (and a warning) for a
    // channel count other than 1 or 2 or a frequency that isn't positive.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& samples,
                                                  int channels, int frequency);
    static void ClearCacheForTests();

    AudioClip(ConstructionKey, std::string name, std::vector<int16_t> samples, int channels, int frequency);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    int samples() const { return int(data_.size() / size_t(channels_)); }
    float length() const { return float(samples()) / float(frequency_); }
    const std::vector<int16_t>& data() const { return data_; }

private:
    std::string name_;
    std::vector<int16_t> data_;
    int channels_;
    int frequency_;
};

}  // namespace engine
