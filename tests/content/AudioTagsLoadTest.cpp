// Loading the sound tags from sounds.json.

#include "content/AudioTags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "tests/support/TestWorld.h"

namespace content {
namespace {

// Runs LoadAudioTags on the shipped sounds.json and on small files that the tests write into the
// folder of their own TestWorld. The good files are checked field by field; the bad ones must be
// refused with a log line that names the file and the fault, and must leave the caller's list
// alone. The world's log is the only way to see those messages, so the test that loops over bad
// files clears it before each load.
class AudioTagsLoadTest : public ::testing::Test {
protected:
    // Writes sounds.json into the test's own folder.
    void WriteFile(const std::string& text) {
        std::string error;
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(Path(), text, error)) << error;
    }
    std::string Path() const { return engine::Paths::Combine(world_.dataDir(), AUDIO_TAGS_FILE); }

    testing_support::TestWorld world_;
};

TEST_F(AudioTagsLoadTest, TheShippedTagsLoadWithClipsFromTheSoundList) {
    AudioTagList tags;
    // Reads the real assets folder instead of the world's, so this test fails when the shipped
    // data is edited badly.
    ASSERT_TRUE(LoadAudioTags(engine::Paths::Combine(engine::Paths::AssetsFolder(), "data"), tags));
    ASSERT_FALSE(tags.empty());

    const std::set<std::string> sounds = {"tap",       "shoot",  "hit",     "death",  "win",      "fail",
                                          "card_flip", "reward", "upgrade", "whoosh", "countdown"};
    std::set<std::string> names;
    for (const auto& tag : tags) {
        // The insert reports false for a name already in the set, which catches duplicates.
        EXPECT_TRUE(names.insert(tag->name).second) << tag->name;
        // Every clip is one of the game's sounds, and it ships.
        ASSERT_NE(tag->clip, nullptr) << tag->name;
        EXPECT_TRUE(sounds.count(tag->clip->name())) << tag->name << ": " << tag->clip->name();
        EXPECT_GT(tag->volume, 0.0f) << tag->name;
        EXPECT_LE(tag->volume, 1.0f) << tag->name;
        // Every pitch the tag can produce stays inside the playable range without clamping.
        EXPECT_GE(tag->pitch - tag->pitchRandomization, game::AudioTagSO::MIN_PITCH) << tag->name;
        // A pitch of 1.5 with a randomization of 0.5 spans 1.0 to 2.0, and both ends must lie
        // within the limits.
        EXPECT_LE(tag->pitch + tag->pitchRandomization, game::AudioTagSO::MAX_PITCH) << tag->name;
    }
    EXPECT_TRUE(names.count("ButtonTap"));
}

TEST_F(AudioTagsLoadTest, FieldsAreReadAndMissingOnesKeepTheirDefaults) {
    WriteFile(R"({"tags": [
        {"name": "Sweep", "clip": "sweep", "loop": true, "ignorePause": true, "linearPitch": true,
         "volume": 0.25, "pitch": 1.5, "pitchRandomization": 0.5, "pitchTravel": 0.02},
        {"name": "Plain", "clip": "plain"}
    ]})");
    AudioTagList tags;
    ASSERT_TRUE(LoadAudioTags(world_.dataDir(), tags));
    ASSERT_EQ(tags.size(), 2u);

    // Tags keep the order of the file, so they can be picked by position.
    const game::AudioTagSO& sweep = *tags[0];
    EXPECT_EQ(sweep.name, "Sweep");
    EXPECT_TRUE(sweep.loop);
    EXPECT_TRUE(sweep.ignorePause);
    EXPECT_TRUE(sweep.linearPitch);
    EXPECT_FLOAT_EQ(sweep.volume, 0.25f);
    EXPECT_FLOAT_EQ(sweep.pitch, 1.5f);
    EXPECT_FLOAT_EQ(sweep.pitchRandomization, 0.5f);
    EXPECT_FLOAT_EQ(sweep.pitchTravel, 0.02f);

    const game::AudioTagSO& plain = *tags[1];
    // A default-constructed tag supplies the expected values, so changing a default in the class
    // doesn't break this test.
    const game::AudioTagSO defaults;
    EXPECT_FALSE(plain.loop);
    EXPECT_FLOAT_EQ(plain.volume, defaults.volume);
    EXPECT_FLOAT_EQ(plain.pitch, defaults.pitch);
    EXPECT_FLOAT_EQ(plain.pitchTravel, defaults.pitchTravel);
    // No such sound file: the tag stays, silent, and the clip loader said why.
    EXPECT_EQ(plain.clip, nullptr);
    // The lower-case spelling is the clip's name; the tag itself is "Plain".
    EXPECT_TRUE(world_.log().Contains("plain"));
}

TEST_F(AudioTagsLoadTest, ABrokenFileIsRefusedWithTheFileAndFieldNamed) {
    struct Case {
        const char* text;
        const char* expected;  // part of the error line
    };
    // Positions count from zero, so the second tag is tags[1]. The tag's name joins the message
    // once it is known, which is why the case without a name shows the position alone.
    const Case cases[] = {
        {"not json", "sounds.json"},
        {R"([{"name": "A", "clip": "a"}])", "field \"tags\""},
        {R"({"tags": {}})", "field \"tags\""},
        {R"({"tags": [{"clip": "a"}]})", "field \"name\" of tags[0] is missing"},
        {R"({"tags": [{"name": "A"}]})", "field \"clip\" of tags[0] (\"A\") is missing"},
        {R"({"tags": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b", "volume": "loud"}]})",
         "field \"volume\" of tags[1] (\"B\") must be a number"},
        {R"({"tags": [{"name": "A", "clip": "a", "volume": 2}]})",
         "field \"volume\" of tags[0] (\"A\") must be a number from 0 to 1"},
        {R"({"tags": [{"name": "A", "clip": "a", "loop": 1}]})",
         "field \"loop\" of tags[0] (\"A\") must be true or false"},
        {R"({"tags": [{"name": "A", "clip": ""}]})",
         "field \"clip\" of tags[0] (\"A\") must be a non-empty string"},
        {R"({"tags": [7]})", "tags[0] must be an object"},
        {R"({"tags": [{"name": "A", "clip": "a"}, {"name": "A", "clip": "b"}]})", "\"A\" is used twice"},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        // Drops the lines of the previous case, so that the count of exactly one error below
        // concerns this file only.
        world_.log().Clear();
        AudioTagList tags;
        // One entry is put in beforehand to show that a refused load neither empties nor extends
        // the list. That matters most where tags[0] is valid and tags[1] fails: the good tag must
        // not slip in.
        tags.push_back(std::make_unique<game::AudioTagSO>());  // left as it was
        EXPECT_FALSE(LoadAudioTags(world_.dataDir(), tags)) << c.text;
        EXPECT_EQ(tags.size(), 1u);
        const std::vector<std::string> errors = world_.log().Messages(engine::LogType::Error);
        // Fatal, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(Path()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
}

TEST_F(AudioTagsLoadTest, AMissingFileIsRefused) {
    AudioTagList tags;
    // Nothing has written sounds.json in this test, so the world's folder doesn't hold one.
    EXPECT_FALSE(LoadAudioTags(world_.dataDir(), tags));
    EXPECT_TRUE(world_.log().Contains("Can't load sound tags from " + Path()));
}

}  // namespace
}  // namespace content
