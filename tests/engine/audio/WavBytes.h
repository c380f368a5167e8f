/*
 * Composes from the inside out: number writers fill chunk bodies, chunks are joined, and Riff
 * wraps them. Nothing is validated, which lets tests pass impossible formats or leave chunks out.
 */
#pragma once
// Builds WAV file bytes for the audio tests, including broken ones.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// Low byte first, as WAV requires: 0x1234 is written as 34 12.
inline void PutU16(std::string& out, uint32_t value) {
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

inline void PutU32(std::string& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

inline std::string Chunk(const std::string& id, const std::string& body) {
    std::string out = id;
    PutU32(out, uint32_t(body.size()));
    out += body;
    // The padding byte is not counted in the size: "abc" is stored with size 3 but takes 4 bytes.
    if (body.size() % 2 == 1) out.push_back('\0');
    return out;
}

inline std::string FormatChunk(int channels, int frequency, int bits, int formatTag = 1) {
    std::string body;
    PutU16(body, uint32_t(formatTag));
    PutU16(body, uint32_t(channels));
    PutU32(body, uint32_t(frequency));
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    PutU32(body, uint32_t(frequency * channels * bits / 8));
    PutU16(body, uint32_t(channels * bits / 8));
    PutU16(body, uint32_t(bits));
    return Chunk("fmt ", body);
}

inline std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The extra 4 counts the "WAVE" tag.
    PutU32(out, uint32_t(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

// 16-bit samples, interleaved.
inline std::string Pcm16(const std::vector<int16_t>& samples) {
    std::string body;
    for (int16_t sample : samples) PutU16(body, uint16_t(sample));
    return body;
}

inline std::string Wav16(int channels, int frequency, const std::vector<int16_t>& samples) {
    return Riff(FormatChunk(channels, frequency, 16) + Chunk("data", Pcm16(samples)));
}

}  // namespace audio_test
