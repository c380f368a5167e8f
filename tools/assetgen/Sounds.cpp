/*
 * Builds each effect as a buffer of mono float samples and can store such a buffer as a WAV file.
 * A recipe starts from a silent buffer, mixes tones and filtered noise into it by addition, and
 * passes it through Finished, which sets the level and fades the ends. Because the layers are
 * summed and then rescaled together, a layer's volume matters only relative to the others in its
 * recipe. Finished has to come last, since a layer added afterwards would miss both the scaling
 * and the fades.
 */
#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace assetgen {

namespace {

constexpr float TAU = 6.2831853f;
constexpr float PEAK = 0.8f;
constexpr float EDGE_FADE_SECONDS = 0.004f;

// A fixed-seed generator, so every run writes the same files.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    // Steps a linear congruential generator, with uint32_t overflow serving as the modulus. The
    // low bits of such a generator repeat quickly, so the shift drops eight of them; the remaining
    // 24 fit a float exactly and map to [-1, 1).
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24) * 2.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// The sample count is truncated, so 0.5 seconds gives 11025 samples. This length is also the limit
// at which the Add functions stop.
std::vector<float> Silence(float seconds) {
    return std::vector<float>(size_t(seconds * SAMPLE_RATE), 0.0f);
}

float Time(size_t i) {
    return float(i) / float(SAMPLE_RATE);
}

// Adds a tone gliding from `from` to `to` Hz, starting at `start` seconds, with an attack and an
// exponential decay. `shape` 0 is a sine, 1 a soft square.
void AddTone(std::vector<float>& out, float start, float seconds, float from, float to, float volume,
             float decay, float shape = 0.0f, float attack = 0.005f) {
    // Phase is accumulated sample by sample because the frequency changes; computing it as
    // frequency times time would bend the glide away from the requested pitches.
    float phase = 0.0f;
    const size_t first = size_t(start * SAMPLE_RATE);
    const size_t count = size_t(seconds * SAMPLE_RATE);
    // The second condition cuts off a tone that would run past the buffer, so a recipe may let a
    // layer reach the very end without rounding causing an overrun.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = Time(i), progress = t / seconds;
        // The glide is geometric, covering equal musical intervals in equal times: 300 to 1200 Hz
        // passes 600 Hz at the halfway point, not 750. Both frequencies must be above zero.
        const float frequency = from * std::pow(to / from, progress);
        phase += TAU * frequency / float(SAMPLE_RATE);
        const float sine = std::sin(phase);
        // Driving the sine through tanh flattens its tops: 0.25 becomes about 0.76 and 1 becomes
        // about 0.999, which adds overtones without the hard corners of a true square.
        const float square = std::tanh(sine * 4.0f);
        // Time counts from the tone's own start, so the ramp begins at zero wherever the tone sits
        // in the buffer. A decay of 70 over 0.06 seconds leaves exp(-4.2), about 1.5% of the
        // level.
        const float envelope = std::min(1.0f, t / attack) * std::exp(-decay * t);
        out[first + i] += volume * envelope * (sine * (1.0f - shape) + square * shape);
    }
}

// Adds noise through a one-pole low-pass whose cutoff glides from `fromHz` to `toHz`.
void AddNoise(std::vector<float>& out, float start, float seconds, float fromHz, float toHz, float volume,
              float decay, uint32_t seed, float attack = 0.002f) {
    Noise noise(seed);
    float low = 0.0f;
    const size_t first = size_t(start * SAMPLE_RATE);
    const size_t count = size_t(seconds * SAMPLE_RATE);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = Time(i), progress = t / seconds;
        const float cutoff = fromHz + (toHz - fromHz) * progress;
        // Turns the cutoff into the fraction of the gap closed per sample. For 7000 Hz it is about
        // 0.86 and for 900 Hz about 0.23; it stays between 0 and 1 for a positive cutoff, so the
        // filter can't run away.
        const float k = 1.0f - std::exp(-TAU * cutoff / float(SAMPLE_RATE));
        low += k * (noise.Next() - low);
        const float envelope = std::min(1.0f, t / attack) * std::exp(-decay * t);
        out[first + i] += volume * envelope * low;
    }
}

// A noise burst that swells and fades, for air movement.
void AddSwell(std::vector<float>& out, float seconds, float fromHz, float peakHz, float volume,
              uint32_t seed) {
    Noise noise(seed);
    float low = 0.0f, lower = 0.0f;
    for (size_t i = 0; i < out.size() && Time(i) < seconds; ++i) {
        const float progress = Time(i) / seconds;
        // Half a sine wave, 0 at both ends and 1 in the middle, drives both cutoff and loudness. A
        // quarter of the way in it is about 0.71, so the squared gain below is 0.5.
        const float bell = std::sin(progress * 3.14159265f);
        const float cutoff = fromHz + (peakHz - fromHz) * bell;
        const float k = 1.0f - std::exp(-TAU * cutoff / float(SAMPLE_RATE));
        low += k * (noise.Next() - low);
        lower += k * (low - lower);
        // Subtracting the twice-filtered signal from the once-filtered one removes the lows as
        // well as the highs, leaving a band that moves with the cutoff. The factor 3 lifts the
        // level of that difference.
        out[i] += volume * bell * bell * (low - lower) * 3.0f;
    }
}

// Scales the loudest sample to PEAK before fading, so the fades can only lower it. A silent buffer
// skips the division by zero.
std::vector<float> Finished(std::vector<float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f) {
        for (float& s : samples) s *= PEAK / peak;
    }
    // Short fades at both ends keep the edges from clicking.
    const size_t fade = std::min(samples.size() / 2, size_t(EDGE_FADE_SECONDS * SAMPLE_RATE));
    // The fade is 88 samples, or half the buffer if that is shorter, so the two ramps can't
    // overlap. The gain is 0 on the outermost samples and 0.5 at i = 44. With an empty buffer the
    // loop doesn't run.
    for (size_t i = 0; i < fade; ++i) {
        const float k = float(i) / float(fade);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
    return samples;
}

// Equal temperament: 12 semitones double the frequency, so 3 gives about 523 Hz and 12 gives 880
// Hz.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f);
}

}  // namespace

// The lambdas capture nothing and do no synthesis until called, so listing the effects is cheap
// and a caller can pick by name. Noise seeds are fixed per recipe, which keeps each sound
// repeatable.
std::vector<SoundRecipe> SoundEffects() {
    return {
        {"tap",
         [] {
             auto s = Silence(0.06f);
             AddTone(s, 0, 0.06f, 1400, 900, 0.8f, 70);
             AddNoise(s, 0, 0.01f, 6000, 3000, 0.3f, 300, 1);
             return Finished(s);
         }},
        {"shoot",
         [] {
             auto s = Silence(0.22f);
             AddNoise(s, 0, 0.22f, 7000, 900, 1.0f, 22, 2);
             AddTone(s, 0, 0.15f, 180, 60, 0.8f, 25);
             return Finished(s);
         }},
        {"hit",
         [] {
             auto s = Silence(0.14f);
             AddNoise(s, 0, 0.14f, 3000, 500, 0.9f, 35, 3);
             AddTone(s, 0, 0.1f, 240, 120, 0.6f, 40, 0.6f);
             return Finished(s);
         }},
        {"death",
         [] {
             auto s = Silence(0.5f);
             AddTone(s, 0, 0.5f, 520, 110, 0.7f, 5, 0.5f);
             AddNoise(s, 0, 0.3f, 2000, 300, 0.25f, 10, 4);
             return Finished(s);
         }},
        {"win",
         [] {
             auto s = Silence(1.0f);
             const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
             for (int i = 0; i < 4; ++i) {
                 // Notes start 0.12 seconds apart but ring for 0.3, so they overlap. The last
                 // starts at 0.36 and lasts 0.6, ending at 0.96 inside the one-second buffer.
                 const float start = 0.12f * float(i);
                 const float length = i == 3 ? 0.6f : 0.3f;
                 AddTone(s, start, length, Note(notes[i]), Note(notes[i]), 0.5f, i == 3 ? 4.0f : 9.0f, 0.25f);
                 AddTone(s, start, length, Note(notes[i] + 12), Note(notes[i] + 12), 0.12f, 12.0f);
             }
             return Finished(s);
         }},
        {"fail",
         [] {
             auto s = Silence(0.9f);
             const int notes[] = {-2, -5, -9};  // G4 E4 C4
             for (int i = 0; i < 3; ++i) {
                 const float start = 0.22f * float(i);
                 const float length = i == 2 ? 0.45f : 0.25f;
                 // The last note sags by 6%, from about 262 to 246 Hz, roughly a semitone.
                 const float bend = i == 2 ? 0.94f : 1.0f;
                 AddTone(s, start, length, Note(notes[i]), Note(notes[i]) * bend, 0.5f, i == 2 ? 4.0f : 8.0f,
                         0.6f);
             }
             return Finished(s);
         }},
        {"card_flip",
         [] {
             auto s = Silence(0.13f);
             AddNoise(s, 0, 0.13f, 1500, 7000, 0.9f, 28, 5, 0.01f);
             AddTone(s, 0.02f, 0.05f, 900, 1300, 0.2f, 60);
             return Finished(s);
         }},
        {"reward",
         [] {
             auto s = Silence(0.7f);
             const int notes[] = {10, 15, 19, 22, 27};  // bright major run
             for (int i = 0; i < 5; ++i) {
                 AddTone(s, 0.07f * float(i), 0.4f, Note(notes[i]), Note(notes[i]), 0.4f, 8.0f);
                 AddTone(s, 0.07f * float(i), 0.3f, Note(notes[i] + 12) * 1.003f, Note(notes[i] + 12), 0.12f,
                         14.0f);
             }
             return Finished(s);
         }},
        {"upgrade",
         [] {
             auto s = Silence(0.6f);
             AddTone(s, 0, 0.4f, 300, 1200, 0.6f, 2.0f, 0.3f, 0.02f);
             // The two closing notes, a fifth apart, enter 0.02 seconds before the sweep ends, so
             // no gap is heard between them.
             AddTone(s, 0.38f, 0.22f, Note(15), Note(15), 0.6f, 10.0f);
             AddTone(s, 0.38f, 0.22f, Note(22), Note(22), 0.3f, 12.0f);
             return Finished(s);
         }},
        {"whoosh",
         [] {
             auto s = Silence(0.38f);
             AddSwell(s, 0.38f, 300, 3500, 1.0f, 6);
             return Finished(s);
         }},
        {"countdown",
         [] {
             auto s = Silence(0.16f);
             AddTone(s, 0, 0.16f, 880, 880, 0.8f, 14, 0.2f);
             return Finished(s);
         }},
    };
}

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    // WAV fields are little-endian; writing byte by byte gives the same file whatever the host's
    // byte order.
    auto u32 = [&](uint32_t v) {
        const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                               char((v >> 24) & 0xFF)};
        out.write(bytes, 4);
    };
    auto u16 = [&](uint16_t v) {
        const char bytes[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
        out.write(bytes, 2);
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header contributes 36. One
    // second of sound has 44100 data bytes and a size of 44136.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(SAMPLE_RATE);
    u32(SAMPLE_RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (float sample : samples) {
        // Clamping keeps the value within int16_t: 0.8 becomes 26214 and -1 becomes -32767. The
        // cast to uint16_t keeps the two's complement bits for the byte writer.
        u16(uint16_t(int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
    }
    if (!out) {
        std::fprintf(stderr, "assetgen: %s couldn't be written\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
