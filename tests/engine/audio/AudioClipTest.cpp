/*
 * Checks how clips are made from WAV files, from names in the assets folder and from raw float
 * samples. Files are put together from byte helpers, written into the test world's data folder and
 * loaded back. Good input is compared as 16-bit samples, while bad input has to give null and a
 * warning. The clip cache outlives a single test, so the fixture clears it on both sides.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/audio/WavBytes.h"
#include "tests/support/Files.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace audio_test;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::ClearCacheForTests(); }
    void TearDown() override { AudioClip::ClearCacheForTests(); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = test.dataDir() + "/" + name;
        testing_support::WriteBytes(path, bytes);
        return path;
    }
    int Warnings() { return int(test.log().Messages(LogType::Warning).size()); }

    testing_support::TestWorld test;
};

TEST_F(AudioClipTest, ReadsSixteenBitStereoPastOtherChunks) {
    // An odd-sized chunk before fmt checks the padding rule.
    const std::string bytes = Riff(Chunk("LIST", "abc") + FormatChunk(2, 22050, 16) +
                                   Chunk("data", Pcm16({100, -100, 32767, -32768, 0, 5})));
    auto clip = AudioClip::LoadFromFile(Write("stereo.wav", bytes));
    ASSERT_TRUE(clip);
    // Without a name argument the clip is called after the file, less its extension.
    EXPECT_EQ(clip->name(), "stereo");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Counts frames, not values: six values over two channels make 3.
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050.0f);
    EXPECT_EQ(clip->data(), (std::vector<int16_t>{100, -100, 32767, -32768, 0, 5}));
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(AudioClipTest, ReadsEightBitMonoAroundTheMidpoint) {
    // The explicit length is needed because the data holds a zero byte, which would otherwise end
    // the string after one byte.
    const std::string bytes = Riff(FormatChunk(1, 8000, 8) + Chunk("data", std::string("\x80\x00\xff", 3)));
    auto clip = AudioClip::LoadFromFile(Write("byte.wav", bytes), "blip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "blip");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), 3);
    // Eight-bit samples are unsigned around 128 and are scaled by 256: 0x80 gives 0, 0x00 gives
    // -128 * 256 = -32768 and 0xff gives 127 * 256 = 32512.
    EXPECT_EQ(clip->data(), (std::vector<int16_t>{0, -32768, 32512}));
}

TEST_F(AudioClipTest, BrokenFilesGiveNullAndOneWarningEach) {
    const std::string goodFormat = FormatChunk(1, 44100, 16);
    std::string truncated = Wav16(1, 44100, {1, 2, 3, 4});
    // The data chunk still announces 8 bytes, but only 5 are left.
    truncated.resize(truncated.size() - 3);
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not riff", "RIFX----WAVEfmt "},
        {"no data", Riff(goodFormat)},
        {"no format", Riff(Chunk("data", Pcm16({1, 2})))},
        {"truncated data", truncated},
        {"float samples", Riff(FormatChunk(1, 44100, 32, 3) + Chunk("data", Pcm16({1, 2})))},
        {"24-bit", Riff(FormatChunk(1, 44100, 24) + Chunk("data", std::string(6, '\0')))},
        {"three channels", Riff(FormatChunk(3, 44100, 16) + Chunk("data", Pcm16({1, 2, 3})))},
        {"zero rate", Riff(FormatChunk(1, 0, 16) + Chunk("data", Pcm16({1})))},
        {"half a frame", Riff(FormatChunk(2, 44100, 16) + Chunk("data", Pcm16({1, 2, 3})))},
        {"short format", Riff(Chunk("fmt ", "\x01\x00\x01\x00") + Chunk("data", Pcm16({1})))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so the counts below belong to one file.
        test.log().Clear();
        EXPECT_EQ(AudioClip::LoadFromFile(Write("broken.wav", c.bytes)), nullptr);
        EXPECT_EQ(Warnings(), 1);
        // The warning has to be the only line of any kind.
        EXPECT_EQ(test.log().Lines().size(), 1u);
    }
}

TEST_F(AudioClipTest, LoadByNameReadsTheAssetsFolderOnceAndRemembersFailures) {
    testing_support::EnvironmentGuard environment;
    environment.Set("VOLLEY_ASSETS_DIR", test.dataDir());
    std::filesystem::create_directories(test.dataDir() + "/sounds");
    // Load("click") looks for sounds/click.wav under the assets folder, which the variable above
    // points at the test's own folder.
    const std::string path = Write("sounds/click.wav", Wav16(1, 1000, {1, 2, 3, 4}));

    auto first = AudioClip::Load("click");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "click");
    // With the file gone, the second Load can only succeed from the cache, and it has to return
    // the same clip.
    std::filesystem::remove(path);
    EXPECT_EQ(AudioClip::Load("click"), first);

    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    // Two failed loads, one warning: the second is answered from the remembered failure.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(test.log().Contains("missing"));
}

TEST_F(AudioClipTest, ClipsFromSamplesClampAndRejectBadShapes) {
    auto clip = AudioClip::FromSamples("tone", {0.0f, 1.0f, -2.0f, 0.5f, 0.25f}, 2, 100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 2);  // the trailing half frame is dropped
    // Values are clamped to -1..1, scaled by 32767 and rounded, so -2.0 becomes -32767 and 0.5
    // becomes 16383.5, then 16384.
    EXPECT_EQ(clip->data(), (std::vector<int16_t>{0, 32767, -32767, 16384}));
    EXPECT_FLOAT_EQ(clip->length(), 0.02f);

    EXPECT_EQ(AudioClip::FromSamples("bad", {0.0f}, 3, 100), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("bad", {0.0f}, 1, 0), nullptr);
    EXPECT_EQ(Warnings(), 2);
}

}  // namespace
