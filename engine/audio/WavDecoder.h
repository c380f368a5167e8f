#pragma once
// Reads RIFF/WAVE files holding 8- or 16-bit integer PCM, mono or stereo. Nothing else is read:
// the game's sounds are generated in exactly that form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedWav {
    int channels = 0;
    int frequency = 0;
    std::vector<int16_t> samples;  // interleaved, 16-bit whatever the file held
};

class WavDecoder {
public:
    // False with a short reason in `error` (and `out` untouched) when the bytes are not a WAV
    // file of a supported kind.
    static bool Decode(std::string_view bytes, DecodedWav& out, std::string& error);
};

}  // namespace engine
