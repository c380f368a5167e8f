// The whole game played unattended, as a player's shell starts it: `volley --headless --autoplay`
// from an empty data folder through the tutorial battle, the home scene with the tutorial's last
// step and the battles after it. One run (the expensive part), then each check reads one side of
// what it left: the log, the analytics, the preferences and the stores.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "engine/io/Json.h"
#include "game/battle/level/LevelStatusManager.h"
#include "tests/app/VolleyProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ReadBytes;

// Kept as text, like the seed below, because both go straight onto the command line.
constexpr const char* RUN_SECONDS = "600";
constexpr const char* RUN_SEED = "3";
// The stores check starts its gold sum here, so this has to equal the gold a run from an empty
// data folder begins with.
constexpr int START_GOLD = 100;

class AutoplayRunTest : public ::testing::Test {
protected:
    // Fills `data` and `run`, which the log, analytics and store readers below depend on, so it
    // has to come before any of the checks.
    void Play() {
        data = scratch.Child("data");
        run = app_test::VolleyProcess::Run(
            {"--headless", "--autoplay", "--seconds", RUN_SECONDS, "--data-dir", data, "--seed", RUN_SEED},
            scratch.Path());
    }
    void ExpectANormalEndWithoutErrorLines() const;
    void ExpectTheLaunchTheFirstLevelHomeAndTheNextLevelInTheLog() const;
    void ExpectTheTutorialsTenEventsAndItsFinishSaved() const;
    void ExpectTheStoresToHoldWhatTheFinishedLevelsEarned() const;

    // The game's log is taken from the process's error stream and split again on each call.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::istringstream in(run.err);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines that contain `text`, in order.
    std::vector<std::string> LinesWith(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& line : LogLines()) {
            if (line.find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    std::vector<engine::Json> Analytics() const {
        std::vector<engine::Json> lines;
        std::istringstream in(ReadBytes(data + "/analytics.jsonl"));
        for (std::string text; std::getline(in, text);) {
            engine::Json line;
            std::string error;
            // A line that doesn't parse is left out rather than failing the test, so the checks
            // see whole records only.
            if (engine::ParseJson(text, line, error)) lines.push_back(line);
        }
        return lines;
    }
    // A store's keys and values, from its file.
    std::map<std::string, int> Store(const std::string& name) const {
        std::map<std::string, int> values;
        engine::Json file;
        std::string error;
        // Text that doesn't parse gives an empty map, so a caller sees missing keys and not an
        // error from here.
        if (!engine::ParseJson(ReadBytes(data + "/" + name + ".kalto"), file, error)) return values;
        // The file keeps its entries as an array of pairs, with the key under "left" and the
        // number under "right".
        for (const engine::Json& item : file["items"])
            values[item["left"].get<std::string>()] = item["right"].get<int>();
        return values;
    }

    testing_support::TempFolder scratch;
    std::string data;
    app_test::ProcessResult run;
};

TEST_F(AutoplayRunTest, FromAnEmptyFolderTheTutorialBattleHomeAndTheNextLevelsArePlayedAndRecorded) {
    // The helpers' ASSERTs return from the helper alone, so a failed check doesn't keep the later
    // ones from running. The trace in each block tells which side of the run a failure belongs to.
    Play();
    {
        SCOPED_TRACE("the run's end");
        ExpectANormalEndWithoutErrorLines();
    }
    {
        SCOPED_TRACE("the log");
        ExpectTheLaunchTheFirstLevelHomeAndTheNextLevelInTheLog();
    }
    {
        SCOPED_TRACE("the tutorial");
        ExpectTheTutorialsTenEventsAndItsFinishSaved();
    }
    {
        SCOPED_TRACE("the stores");
        ExpectTheStoresToHoldWhatTheFinishedLevelsEarned();
    }
}

void AutoplayRunTest::ExpectANormalEndWithoutErrorLines() const {
    EXPECT_FALSE(run.killed);
    EXPECT_EQ(run.exitCode, 0);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(LinesWith("[Error]").empty()) << LinesWith("[Error]").front();
    EXPECT_TRUE(LinesWith("[Exception]").empty()) << LinesWith("[Exception]").front();
}

void AutoplayRunTest::ExpectTheLaunchTheFirstLevelHomeAndTheNextLevelInTheLog() const {
    const std::vector<std::string> order = {"GameEvents | game_launched:True", "GameEvents | level_started:1",
                                            "GameEvents | level_ended:1:", "Scene 'HomeScene' loaded",
                                            "GameEvents | level_started:"};
    const std::vector<std::string> lines = LogLines();
    // The position only moves forward, so each entry has to appear after the one before it. That
    // is why the last, unnumbered "level_started:" can't be met by level 1's start: the search is
    // already past the home scene's line.
    size_t at = 0;
    for (const std::string& expected : order) {
        while (at < lines.size() && lines[at].find(expected) == std::string::npos) ++at;
        ASSERT_LT(at, lines.size()) << "no \"" << expected << "\" after the lines before it";
        // Stepping over the matched line keeps one line from satisfying two entries.
        ++at;
    }
    // Each kind of the player's actions told in its line.
    for (const char* action : {"Autoplay | chose the ", "Autoplay | picked card ", "Autoplay | placed ",
                               "Autoplay | selected area ", "Autoplay | aimed at area ", "Autoplay | level ",
                               "Autoplay | followed the tutorial's hand to TroopMenuButton",
                               "Autoplay | opened the leaderboard", "Autoplay | tapped Play"}) {
        EXPECT_FALSE(LinesWith(action).empty()) << action;
    }
}

void AutoplayRunTest::ExpectTheTutorialsTenEventsAndItsFinishSaved() const {
    std::vector<std::string> events;
    for (const engine::Json& line : Analytics()) {
        if (!line.contains("name")) continue;
        const std::string name = line["name"].get<std::string>();
        if (name.find("_tutorial_") != std::string::npos) events.push_back(name);
    }
    // Whole lists are compared, so an extra, repeated or reordered event fails too. The third
    // tutorial starts before the second ends, so starts and ends don't simply alternate.
    EXPECT_EQ(events,
              (std::vector<std::string>{"First Tutorial_tutorial_started", "First Tutorial_tutorial_ended",
                                        "Second Tutorial_tutorial_started", "Third Tutorial_tutorial_started",
                                        "Second Tutorial_tutorial_ended", "Third Tutorial_tutorial_ended",
                                        "Fourth Tutorial_tutorial_started", "Fourth Tutorial_tutorial_ended",
                                        "Fifth Tutorial_tutorial_started", "Fifth Tutorial_tutorial_ended"}));
    engine::Json prefs;
    std::string error;
    ASSERT_TRUE(engine::ParseJson(ReadBytes(data + "/prefs.json"), prefs, error)) << error;
    // The saved index equals the number of tutorials that ended above.
    EXPECT_EQ(prefs["_tutorialIndex"], 5);
}

// The level table decides what each finished level paid: played in table order from the first,
// the next after a win, the same after a loss; past the table's end a level drawn at random,
// recognised by the points and gold its popup showed.
void AutoplayRunTest::ExpectTheStoresToHoldWhatTheFinishedLevelsEarned() const {
    const std::vector<game::LevelStatusManager::LevelInfo>& table = content::Assets::Get().LevelTable();
    ASSERT_FALSE(table.empty());
    // One entry for each finished level in order, true for a win.
    std::vector<bool> outcomes;
    for (const engine::Json& line : Analytics()) {
        if (line["event"] == "level_finished") outcomes.push_back(line["completed"].get<bool>());
    }
    const std::vector<std::string> shown = LinesWith("Autoplay | level ");
    ASSERT_GE(outcomes.size(), 1u);
    // The popup of the run's last level may still be up when the run ends.
    ASSERT_GE(shown.size() + 1, outcomes.size());

    // The groups differ between the two lines: a win has points in 1 and gold in 2, while a loss
    // has its gold in 1.
    const std::regex wonLine(R"(level won: (\d+) points and (\d+) gold shown)");
    const std::regex lostLine(R"(level lost: (\d+) gold shown)");
    // `next` is the table index due to be played, and `wins` counts victories apart from it. For
    // example, win, loss, win from the start plays indexes 0, 1, 1 and leaves `next` at 2 and
    // `wins` at 2.
    int next = 0, wins = 0, gold = START_GOLD, points = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE("finished level " + std::to_string(i + 1));
        int played = next;
        std::smatch values;
        // False only for a last level whose popup line is absent; its payout then comes from the
        // table alone.
        const bool told = i < shown.size();
        if (told) {
            // `values` points into shown[i], which stays alive and unchanged for the whole loop.
            ASSERT_TRUE(std::regex_search(shown[i], values, outcomes[i] ? wonLine : lostLine)) << shown[i];
        }
        // The index alone can't name a level drawn at random, so the table is searched for the
        // amounts shown. With 10 rows, for instance, this starts when `next` reaches 10.
        if (played >= int(table.size())) {
            ASSERT_TRUE(told) << "a level past the table's end needs its popup's line to be known";
            played = -1;
            // Setting `played` ends the loop, so the first row with matching amounts is taken.
            for (size_t l = 0; l < table.size() && played < 0; ++l) {
                const bool matches = outcomes[i] ? table[l].playerPoint == std::stoi(values[1]) &&
                                                       table[l].winRewards[0].amount == std::stoi(values[2])
                                                 : table[l].failRewards[0].amount == std::stoi(values[1]);
                if (matches) played = int(l);
            }
            ASSERT_GE(played, 0) << shown[i];
        }
        const game::LevelStatusManager::LevelInfo& level = table[size_t(played)];
        if (outcomes[i]) {
            gold += level.winRewards[0].amount;
            points += level.playerPoint;
            ++wins;
            // After a win on a random level the count goes on from that level: winning index 4
            // makes index 5 the next one, back in table order.
            next = played + 1;
            if (told) {
                EXPECT_EQ(std::stoi(values[1]), level.playerPoint);
                EXPECT_EQ(std::stoi(values[2]), level.winRewards[0].amount);
            }
        } else {
            // A loss pays gold but no points and leaves `next` alone, so the same index is due
            // again.
            gold += level.failRewards[0].amount;
            if (told) {
                EXPECT_EQ(std::stoi(values[1]), level.failRewards[0].amount);
            }
        }
    }

    const std::map<std::string, int> levels = Store("level");
    // A key that was not saved counts as 0, which fits a run without a win. Level_Index is held
    // against the number of wins and CompletedLevelIndex against the level due next, and the two
    // can part once a random level is won.
    EXPECT_EQ(levels.contains("Level_Index") ? levels.at("Level_Index") : 0, wins);
    EXPECT_EQ(levels.contains("CompletedLevelIndex") ? levels.at("CompletedLevelIndex") : 0, next);
    EXPECT_EQ(Store("Resources").at("Gold"), gold);
    const std::map<std::string, int> board = Store("leaderboardState");
    const int shownPoints = board.contains("points") ? board.at("points") : 0;
    const int pending = board.contains("toAdd") ? board.at("toAdd") : 0;
    // Points earned may still wait in "toAdd" instead of being in the shown total, so only the sum
    // of both is fixed.
    EXPECT_EQ(shownPoints + pending, points);
}

}  // namespace
