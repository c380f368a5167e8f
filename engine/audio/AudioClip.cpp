/*
 * Makes 16-bit clips from WAV files or from float samples. Load looks in the cache and calls
 * LoadFromFile on a miss; LoadFromFile and FromSamples themselves bypass the cache and make a new
 * clip each time. Failures are logged as warnings and come back as null, so callers must check the
 * result.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {

// By resolved path, so a changed assets folder reads the files again.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(ConstructionKey, std::string name, std::vector<int16_t> samples, int channels,
                     int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    const std::string path = Paths::Combine(Paths::Combine(Paths::AssetsFolder(), "sounds"), name + ".wav");
    auto cached = Cache().find(path);
    if (cached != Cache().end()) return cached->second;
    std::shared_ptr<AudioClip> clip = LoadFromFile(path, name);
    // A null from a failed load is stored too, so the warning appears once and the file isn't
    // tried again until the cache is cleared.
    Cache()[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path, std::string name) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    std::string bytes, error;
    if (!File::ReadAllText(path, bytes, error)) {
        Log::Warning("Can't load sound '" + name + "': " + error);
        return nullptr;
    }
    DecodedWav wav;
    if (!WavDecoder::Decode(bytes, wav, error)) {
        Log::Warning("Can't load sound '" + name + "' from " + path + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(ConstructionKey{}, std::move(name), std::move(wav.samples),
                                       wav.channels, wav.frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples,
                                                  int channels, int frequency) {
    // This check has to come before the modulo below, which would divide by zero with 0 channels.
    if ((channels != 1 && channels != 2) || frequency <= 0) {
        Log::Warning("Can't make sound '" + name + "': " + std::to_string(channels) + " channels at " +
                     std::to_string(frequency) + " Hz");
        return nullptr;
    }
    // A trailing half frame would put the channels out of step.
    const size_t count = samples.size() - samples.size() % size_t(channels);
    std::vector<int16_t> data(count);
    for (size_t i = 0; i < count; ++i) {
        // NaN and infinities become silence; std::clamp alone can't bring a NaN into range. 0.5
        // gives 16383.5, rounded away from zero to 16384, and -1 gives -32767, so -32768 is never
        // produced.
        const float sample = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        data[i] = int16_t(std::lround(sample * 32767.0f));
    }
    return std::make_shared<AudioClip>(ConstructionKey{}, std::move(name), std::move(data), channels,
                                       frequency);
}

void AudioClip::ClearCacheForTests() {
    // Clips still held elsewhere live on; the next Load of the same name reads the file again and
    // makes a separate object.
    Cache().clear();
}

}  // namespace engine
