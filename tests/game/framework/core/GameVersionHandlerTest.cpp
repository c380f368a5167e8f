/*
 * Plays out game launches by creating the handler, which does its work on creation, so no test
 * here runs a frame. Whatever an earlier launch would have left behind is written to the
 * preferences first; the results are then read from the handler's static queries, the preferences
 * and the log. A test's order is therefore seed, launch, check.
 */
#include "game/framework/core/GameVersionHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class GameVersionHandlerTest : public ::testing::Test {
protected:
    // Preferences must be seeded before this call, because the handler reads them as it is
    // created. A second call in the same test makes a stray beside the first handler.
    GameVersionHandler& Launch() {
        return engine::GameObject::Create("GameVersionHandler").AddComponent<GameVersionHandler>();
    }

    testing_support::TestWorld world_;
};

TEST_F(GameVersionHandlerTest, FirstLaunchRecordsTheInstallDateAndTheVersion) {
    const auto before = std::chrono::system_clock::now();
    GameVersionHandler& handler = Launch();

    const GameVersionHandler::Info info = GameVersionHandler::GetVersionInfo();
    EXPECT_TRUE(info.firstInstall);
    EXPECT_FALSE(info.wasUpdated);
    // With no version saved, the loaded version reads as 0, and a first install does not count as
    // an update.
    EXPECT_EQ(info.loadedVersion, 0);
    EXPECT_EQ(info.currentVersion, GameVersionHandler::CURRENT_VERSION);
    EXPECT_EQ(handler.versionInfo.firstInstall, info.firstInstall);

    ASSERT_TRUE(engine::Prefs::HasKey(GameVersionHandler::INSTALL_DATE_KEY));
    // The fallback of -1 differs from the current version, so a key that was never written fails
    // the check.
    EXPECT_EQ(engine::Prefs::GetInt(GameVersionHandler::VERSION_KEY, -1),
              GameVersionHandler::CURRENT_VERSION);

    // The stored text reads back as this launch's time (to the second).
    std::chrono::system_clock::time_point stored;
    ASSERT_TRUE(GameVersionHandler::ParseDate(engine::Prefs::GetString(GameVersionHandler::INSTALL_DATE_KEY),
                                              stored));
    // The stored text holds whole seconds. A launch at 12.7 s is stored as 12 s, which is earlier
    // than the unrounded start time, so the lower bound is rounded down too.
    EXPECT_GE(stored, std::chrono::floor<std::chrono::seconds>(before));
    EXPECT_LE(stored, std::chrono::system_clock::now());
    EXPECT_FALSE(world_.log().Contains("Update detected"));
}

TEST_F(GameVersionHandlerTest, ALaterLaunchKeepsTheStoredInstallDate) {
    engine::Prefs::SetString(GameVersionHandler::INSTALL_DATE_KEY, "2020-01-02 03:04:05");
    Launch();

    EXPECT_FALSE(GameVersionHandler::GetVersionInfo().firstInstall);
    EXPECT_EQ(engine::Prefs::GetString(GameVersionHandler::INSTALL_DATE_KEY), "2020-01-02 03:04:05");

    std::tm expected{};
    // Years count from 1900 and months from zero, so 120 and 0 mean January 2020.
    expected.tm_year = 120;
    expected.tm_mon = 0;
    expected.tm_mday = 2;
    expected.tm_hour = 3;
    expected.tm_min = 4;
    expected.tm_sec = 5;
    // A negative value lets mktime work out whether daylight saving applies; the stored text is
    // read as local time.
    expected.tm_isdst = -1;
    EXPECT_EQ(GameVersionHandler::GetInstallDate(),
              std::chrono::system_clock::from_time_t(std::mktime(&expected)));
}

TEST_F(GameVersionHandlerTest, AnUnreadableInstallDateIsKeptAndReadsAsNow) {
    engine::Prefs::SetString(GameVersionHandler::INSTALL_DATE_KEY, "not a date");
    Launch();

    // The presence of the key decides whether this is a first install, not whether its text can be
    // parsed.
    EXPECT_FALSE(GameVersionHandler::GetVersionInfo().firstInstall);
    // Taken after the launch, because the fallback is the time of the query and not the time of
    // the launch.
    const auto before = std::chrono::system_clock::now();
    const auto read = GameVersionHandler::GetInstallDate();
    EXPECT_GE(read, before);
    EXPECT_LE(read, std::chrono::system_clock::now());
    // The fallback is only returned, never written back over the stored text.
    EXPECT_EQ(engine::Prefs::GetString(GameVersionHandler::INSTALL_DATE_KEY), "not a date");
}

TEST_F(GameVersionHandlerTest, AnOlderSavedVersionIsConvertedAndStoredAsCurrent) {
    // The current version is 0, so an older save needs a negative number.
    engine::Prefs::SetInt(GameVersionHandler::VERSION_KEY, -2);
    Launch();

    const GameVersionHandler::Info info = GameVersionHandler::GetVersionInfo();
    EXPECT_TRUE(info.wasUpdated);
    EXPECT_EQ(info.loadedVersion, -2);
    EXPECT_TRUE(world_.log().Contains("GameVersionHandler | Update detected, we'll try to convert saves..."));
    EXPECT_TRUE(world_.log().Contains("GameVersionHandler | Saves converted from -2 to 0."));
    // Nothing is registered below 0.
    EXPECT_FALSE(world_.log().Contains("Running converter"));
    EXPECT_EQ(engine::Prefs::GetInt(GameVersionHandler::VERSION_KEY, -1), 0);
    for (const std::string& line : world_.log().Messages(engine::LogType::Warning)) {
        // A search from the end limited to position 0 can only match at the start, so this checks
        // that each warning begins with the handler's name.
        EXPECT_EQ(line.rfind("GameVersionHandler | ", 0), 0u) << line;
    }
}

TEST_F(GameVersionHandlerTest, ConvertersRunInRisingOrderFromTheSavedVersionUpToTheCurrentOne) {
    GameVersionHandler& handler = Launch();
    std::vector<int> ran;
    // Replaces the registered converters with recording ones. Clearing the log afterwards leaves
    // only the lines of the direct call below.
    handler.converterDict.clear();
    for (int version : {-5, -1, 0, 1, 2, 3}) {
        handler.converterDict[version] = [&ran, version] { ran.push_back(version); };
    }
    world_.log().Clear();

    handler.ConvertSaves(-1, 2);

    // The range includes the saved version and excludes the target: from -1 to 2 runs -1, 0 and 1.
    // The entries for -5 and 3 show that nothing outside the range runs.
    EXPECT_EQ(ran, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(world_.log().CountContaining("Running converter for version"), 3);
    EXPECT_TRUE(world_.log().Contains("GameVersionHandler | Running converter for version -1..."));
    EXPECT_FALSE(world_.log().Contains("version 2..."));
    EXPECT_TRUE(world_.log().Contains("GameVersionHandler | Saves converted from -1 to 2."));
}

TEST_F(GameVersionHandlerTest, WithoutAHandlerTheVersionInfoIsEmpty) {
    const GameVersionHandler::Info info = GameVersionHandler::GetVersionInfo();
    EXPECT_FALSE(info.wasUpdated);
    EXPECT_FALSE(info.firstInstall);
    EXPECT_EQ(info.loadedVersion, 0);
    EXPECT_EQ(info.currentVersion, 0);
}

TEST_F(GameVersionHandlerTest, AStrayHandlerLeavesThePreferencesAlone) {
    Launch();
    // This value would set off an update if the second handler looked at it, so finding -3
    // untouched shows that the stray did no version work.
    engine::Prefs::SetInt(GameVersionHandler::VERSION_KEY, -3);
    world_.log().Clear();

    Launch();

    EXPECT_EQ(engine::Prefs::GetInt(GameVersionHandler::VERSION_KEY, 0), -3);
    EXPECT_FALSE(world_.log().Contains("Update detected"));
}

}  // namespace
}  // namespace game
