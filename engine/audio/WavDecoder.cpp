/*
 * Turns the bytes of a WAV file into 16-bit samples in two passes. The first walks the chunks and
 * keeps the first format and the first data chunk, in whichever order they come; the second
 * converts the samples once both are known. ReadFormat checks the format fields as soon as they
 * are met, and the result is written only after the last check, so a failure leaves it as it was.
 */
#include "engine/audio/WavDecoder.h"

#include <optional>

namespace engine {

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr size_t BASIC_FORMAT_SIZE = 16;
constexpr size_t EXTENSIBLE_FORMAT_SIZE = 40;
constexpr size_t SUBFORMAT_OFFSET = 24;
constexpr int MAX_FREQUENCY = 384000;

// Low byte first: the bytes 44 AC in hex read as 0xAC44, which is 44100. The uint8_t casts keep a
// char above 127 from being sign-extended. Callers make sure that the bytes exist.
uint16_t ReadU16(std::string_view bytes, size_t at) {
    return uint16_t(uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8));
}

uint32_t ReadU32(std::string_view bytes, size_t at) {
    return uint32_t(ReadU16(bytes, at)) | (uint32_t(ReadU16(bytes, at + 2)) << 16);
}

struct Format {
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
};

bool ReadFormat(std::string_view chunk, Format& format, std::string& error) {
    if (chunk.size() < BASIC_FORMAT_SIZE) {
        error = "fmt chunk is too short";
        return false;
    }
    uint16_t tag = ReadU16(chunk, 0);
    // The extensible form keeps the actual format code in the first two bytes of its subformat
    // field. A chunk too short to hold that keeps its 0xFFFE tag and is refused below.
    if (tag == FORMAT_EXTENSIBLE && chunk.size() >= EXTENSIBLE_FORMAT_SIZE) {
        tag = ReadU16(chunk, SUBFORMAT_OFFSET);
    }
    if (tag != FORMAT_PCM) {
        error = "not integer PCM (format " + std::to_string(tag) + ")";
        return false;
    }
    format.channels = ReadU16(chunk, 2);
    const uint32_t frequency = ReadU32(chunk, 4);
    const uint16_t blockAlign = ReadU16(chunk, 12);
    format.bitsPerSample = ReadU16(chunk, 14);
    if (format.channels != 1 && format.channels != 2) {
        error = "unsupported channel count " + std::to_string(format.channels);
        return false;
    }
    if (frequency == 0 || frequency > uint32_t(MAX_FREQUENCY)) {
        error = "unsupported sample rate " + std::to_string(frequency);
        return false;
    }
    format.frequency = int(frequency);
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        error = "unsupported sample size " + std::to_string(format.bitsPerSample) + " bits";
        return false;
    }
    // Bytes per sample frame: 16-bit stereo needs 2 * 16 / 8 = 4.
    if (blockAlign != format.channels * format.bitsPerSample / 8) {
        error = "block size " + std::to_string(blockAlign) + " does not match the format";
        return false;
    }
    return true;
}

}  // namespace

bool WavDecoder::Decode(std::string_view bytes, DecodedWav& out, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return false;
    }
    std::optional<Format> format;
    std::optional<std::string_view> data;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // Comparing with the bytes left, instead of adding size to body, can't overflow; the loop
        // condition has already put body within the file.
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return false;
        }
        const std::string_view chunk = bytes.substr(body, size);
        if (id == "fmt " && !format) {
            Format read;
            if (!ReadFormat(chunk, read, error)) return false;
            format = read;
        } else if (id == "data" && !data) {
            data = chunk;
        }
        // A 5-byte chunk moves on by 6. When the last chunk's pad byte is absent, this lands past
        // the end and the loop simply stops.
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    if (!format) {
        error = "no fmt chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    const size_t bytesPerSample = size_t(format->bitsPerSample / 8);
    if (data->size() % (bytesPerSample * size_t(format->channels)) != 0) {
        error = "data chunk does not hold whole sample frames";
        return false;
    }

    const size_t count = data->size() / bytesPerSample;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // Multiplying by 256 spreads 8 bits over the 16-bit range: 0 becomes -32768, 128 becomes 0
        // and 255 becomes 32512.
        if (bytesPerSample == 1) {
            // 8-bit WAV samples are unsigned around 128.
            samples[i] = int16_t((int(uint8_t((*data)[i])) - 128) * 256);
        } else {
            samples[i] = int16_t(ReadU16(*data, i * 2));
        }
    }
    out.channels = format->channels;
    out.frequency = format->frequency;
    out.samples = std::move(samples);
    return true;
}

}  // namespace engine
