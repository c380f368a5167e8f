/*
 * Runs PublisherSdk in a test world that steps 60 frames a second, and checks two things: an
 * initialization that finishes after a delay and then calls its listeners, and events that go both
 * to the log and to a file, one JSON line each. The SDK's state is static, so the fixture resets
 * it around each test. The later tests put something broken at the file's path beforehand and
 * expect the game to carry on, with one error logged.
 */
#include "engine/services/PublisherSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "tests/support/DamagedPaths.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A line that doesn't parse fails the test but is still added, so the indexes keep matching the
// lines of the file. A missing file gives an empty list.
std::vector<Json> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<Json> lines;
    std::string line, error;
    while (std::getline(in, line)) {
        Json value;
        EXPECT_TRUE(ParseJson(line, value, error)) << line << ": " << error;
        lines.push_back(value);
    }
    return lines;
}

class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override { PublisherSdk::ResetForTests(); }
    void TearDown() override { PublisherSdk::ResetForTests(); }
    testing_support::TestWorld test;  // 60 frames per second
};

TEST_F(PublisherSdkTest, InitFinishesAfterTheDelayAndCallsEachListenerOnce) {
    int early = 0, late = 0;
    PublisherSdk::AddInitFinishedListener([&] { ++early; });
    EXPECT_TRUE(PublisherSdk::HasConsent());
    // 29 frames are about 0.483 s, just short of the half second; the thirtieth reaches it.
    test.RunFrames(29);
    EXPECT_EQ(early, 0);
    EXPECT_FALSE(PublisherSdk::IsInitialized());
    test.RunFrames(1);  // 0.5 s
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(PublisherSdk::IsInitialized());

    // Added after initialization has finished, so the listener is called within this call, with no
    // frame in between.
    PublisherSdk::AddInitFinishedListener([&] { ++late; });
    EXPECT_EQ(late, 1);  // at once
    test.RunFrames(5);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(PublisherSdkTest, TheDelayCountsRealTimeAndListenersDieWithTheirOwner) {
    // 0.1 s is six frames at 60 a second. With the time scale at zero, scaled time stands still,
    // so the delay can only end if it counts unscaled time.
    PublisherSdk::SetInitDelaySeconds(0.1);
    Time::SetTimeScale(0.0f);
    GameObject& owner = GameObject::Create("Owner");
    int owned = 0, plain = 0;
    PublisherSdk::AddInitFinishedListener([&] { ++owned; }, &owner);
    PublisherSdk::AddInitFinishedListener([&] { ++plain; });
    // The owner goes before the delay ends, so its listener must be dropped and the one without an
    // owner still called.
    Object::Destroy(owner);
    test.RunFrames(6);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owned, 0);
}

TEST_F(PublisherSdkTest, EventsAreAppendedAsOneJsonLineEachAndLogged) {
    const std::string path = PublisherSdk::AnalyticsFilePath();
    EXPECT_EQ(path, test.dataDir() + "/analytics.jsonl");
    // Moves off frame 0, so the frame number checked below can't be just a default.
    test.RunFrames(2);
    PublisherSdk::SendCustomEvent("game_launched", {{"first_install", true}, {"count", 3}, {"ratio", 0.1f}});
    PublisherSdk::LevelStarted("1");
    PublisherSdk::LevelFinished(true, 0, "level_1");
    PublisherSdk::SendCustomEvent("First Tutorial_tutorial_started \"quoted\"");

    const std::vector<Json> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "custom");
    EXPECT_EQ(lines[0]["name"], "game_launched");
    // 0.1f widened to a double is 0.10000000149, yet the file is expected to give 0.1.
    EXPECT_EQ(lines[0]["properties"], (Json{{"count", 3}, {"first_install", true}, {"ratio", 0.1}}));
    EXPECT_EQ(lines[0]["frame"], 2);
    EXPECT_TRUE(lines[0]["time"].is_string());
    EXPECT_EQ(lines[1]["event"], "level_started");
    EXPECT_EQ(lines[1]["level"], "1");
    EXPECT_EQ(lines[2]["event"], "level_finished");
    EXPECT_EQ(lines[2]["completed"], true);
    EXPECT_EQ(lines[2]["score"], 0.0);
    // One dimension was passed; the two left out are written as null, so the list keeps its three
    // places.
    EXPECT_EQ(lines[2]["dimensions"], (Json{"level_1", nullptr, nullptr}));
    EXPECT_EQ(lines[3]["name"], "First Tutorial_tutorial_started \"quoted\"");

    EXPECT_EQ(test.log().CountContaining("Analytics event: "), 4);
    EXPECT_TRUE(test.log().Contains("game_launched"));
}

TEST_F(PublisherSdkTest, AnEventAfterATornLastLineStartsOnALineOfItsOwn) {
    const std::string path = PublisherSdk::AnalyticsFilePath();
    const std::string whole = R"({"event":"custom","name":"game_launched"})";
    const std::string torn = R"({"event":"level_sta)";  // a run killed mid-line
    // The temporary stream closes at the end of this statement, so both pieces are in the file
    // before the SDK opens it. No newline follows the torn piece.
    std::ofstream(path, std::ios::binary) << whole << "\n" << torn;

    PublisherSdk::LevelStarted("2");
    PublisherSdk::LevelStarted("3");  // and no blank lines after a whole one

    // Read as plain text, since ReadLines would fail the test on the torn line.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], whole);
    EXPECT_EQ(lines[1], torn);
    // The index doubles as the level: lines[2] is level "2" and lines[3] is level "3".
    for (size_t i : {2u, 3u}) {
        Json event;
        std::string error;
        ASSERT_TRUE(ParseJson(lines[i], event, error)) << lines[i];
        EXPECT_EQ(event["level"], std::to_string(i));
    }
}

TEST_F(PublisherSdkTest, OnlyARegularFileInTheFolderIsAppendedTo) {
    for (const auto& damaged : testing_support::DamagedPaths()) {
        SCOPED_TRACE(damaged.name);
        testing_support::TempFolder data, outside;
        // Each kind of damage gets fresh folders. The override comes first because the analytics
        // path is built from the data folder.
        Paths::SetPersistentDataOverride(data.Path());
        const std::string path = PublisherSdk::AnalyticsFilePath();
        damaged.plant(path, outside.Path());
        testing_support::WriteBytes(data.Child("prefs.json"), "{}");
        // Snapshots of both folders show whether a write changed the planted item, its neighbour
        // prefs.json or anything outside the data folder.
        const auto before = testing_support::FolderSnapshot(data.Path());
        const auto outsideBefore = testing_support::FolderSnapshot(outside.Path());
        test.log().Clear();

        PublisherSdk::LevelStarted("1");
        PublisherSdk::LevelStarted("2");

        EXPECT_EQ(testing_support::FolderSnapshot(data.Path()), before);
        EXPECT_EQ(testing_support::FolderSnapshot(outside.Path()), outsideBefore);
        const auto errors = test.log().Messages(LogType::Error);
        // Two events fail but one error is logged. The SDK isn't reset between rounds, yet each
        // round with its new folder has to report its own.
        ASSERT_EQ(errors.size(), 1u) << "said once for the run";
        EXPECT_TRUE(errors[0].starts_with("Can't write the analytics event: Can't open " + path + ": it is "))
            << errors[0];
        EXPECT_TRUE(errors[0].ends_with(", not a regular file")) << errors[0];
        EXPECT_EQ(test.log().CountContaining("Analytics event: "), 2);  // still logged
    }
    // The last round's folder is already deleted here, so the path must go back to the test
    // world's own.
    Paths::SetPersistentDataOverride(test.dataDir());
}

TEST_F(PublisherSdkTest, AFailedWriteLogsOneErrorAndTheGameGoesOn) {
    std::filesystem::create_directories(PublisherSdk::AnalyticsFilePath());  // a folder in the file's place
    PublisherSdk::LevelStarted("1");
    EXPECT_EQ(test.log().Messages(LogType::Error).size(), 1u);
    EXPECT_TRUE(test.log().Contains("analytics"));
    // A frame still runs after the failed write.
    test.RunFrames(1);
}

}  // namespace
