// Kills the game at random moments of play, as a player pulling the plug would, and checks after
// every kill that each file in the data folder reads with its expected shape and that progress
// never went backwards. VOLLEY_CRASH_KILLS sets the number of kills (a few dozen by default;
// tools/crash-test.sh runs a thousand) and VOLLEY_CRASH_SEED the random moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Json.h"
#include "tests/app/VolleyProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Json;
using testing_support::ReadBytes;

// Plays one whole run to fill a data folder, then restarts the game on that same folder again and
// again and kills it after a random wait. After each kill FolderCheck reads the folder into a
// Progress and adds format problems to the caller's list. CompareProgress adds to that list
// whatever the best progress so far had and the new look lacks, and Merge then carries the gains
// forward. A last whole run shows that the game still starts and tidies up after all the kills.
constexpr int DEFAULT_KILLS = 40;
// Kept as text because it goes straight into the argument list. The test measures how long a run
// really takes instead of relying on this number.
constexpr const char* PLAY_SECONDS = "30";
// Stores that hold one record rather than a list of key-value items.
constexpr const char* VALUE_FILES[] = {"troopData"};

// An empty variable counts as unset. Text that doesn't start with a number becomes 0 through atoi;
// with 0 kills the loop is skipped and the check that some run was cut short fails.
int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// What must never go backwards, read from one look at the folder.
struct Progress {
    std::map<std::string, long long> counters;  // "level/Level_Index", "Resources/Gold", ...
    // Empty when the prefs file is absent or holds no date as a string.
    std::optional<std::string> installDate;
};

// Checks one folder; each problem is one line in `problems`.
class FolderCheck {
public:
    // Keeps a reference to the caller's list, which must outlive the check; successive checks can
    // so add to one list.
    FolderCheck(const std::string& folder, std::vector<std::string>& problems)
        : folder_(folder), problems_(problems) {}

    // Progress gathers in a member that is not cleared here, so each look at the folder needs a
    // new FolderCheck. The temporary-name test comes before the suffix tests, so a half-written
    // file is not parsed whatever its name ends in. A missing file is no problem at this point; it
    // shows up in CompareProgress when its counters are gone.
    Progress Run() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file()) {
                Problem(name, "is not a regular file");
            } else if (engine::File::IsTemporaryName(name)) {
                // The write a kill interrupted; the next start-up removes it.
            } else if (name == engine::FolderLock::FILE_NAME) {
                // The lock every run takes; the OS released it with the killed run.
            } else if (name.ends_with(".kalto")) {
                CheckStore(name, entry.path());
            } else if (name == "prefs.json") {
                CheckPrefs(name, entry.path());
            } else if (name == "analytics.jsonl") {
                CheckAnalytics(name, entry.path());
            } else {
                // Any unknown name fails the test, so a new kind of data file needs its own branch
                // above.
                Problem(name, "should not be there");
            }
        }
        return progress_;
    }

private:
    void Problem(const std::string& name, const std::string& what) { problems_.push_back(name + " " + what); }

    // On failure the problem is already recorded, so callers just return or skip the line. The
    // message quotes at most the first 120 characters.
    std::optional<Json> Parse(const std::string& name, const std::string& text) {
        Json json;
        std::string error;
        if (!engine::ParseJson(text, json, error)) {
            Problem(name, "is not JSON: " + error + ": " + text.substr(0, 120));
            return std::nullopt;
        }
        return json;
    }

    // Accepts two shapes: {"troop":[0,2]} for the names in VALUE_FILES, and
    // {"items":[{"left":"Gold","right":250}]} for the others. In Resources.kalto the second
    // example sets the counter "Resources/Gold" to 250.
    void CheckStore(const std::string& name, const std::filesystem::path& path) {
        const std::string store = name.substr(0, name.size() - std::string(".kalto").size());
        const auto json = Parse(name, ReadBytes(path.string()));
        if (!json) return;
        if (!json->is_object()) return Problem(name, "is not an object");
        if (std::find(std::begin(VALUE_FILES), std::end(VALUE_FILES), store) != std::end(VALUE_FILES)) {
            const auto troop = json->find("troop");
            // A size of exactly 1 also rejects extra fields beside the list. The end test has to
            // come before the iterator is dereferenced.
            if (json->size() != 1 || troop == json->end() || !troop->is_array())
                return Problem(name, "lacks its list");
            for (const Json& index : *troop) {
                if (!index.is_number_integer())
                    Problem(name, "holds a troop index that is not a whole number");
            }
            // Leaves no counter behind, so the troop list may change or shrink between kills
            // without counting as lost progress.
            return;
        }
        const auto items = json->find("items");
        if (json->size() != 1 || items == json->end() || !items->is_array())
            return Problem(name, "lacks its items");
        std::vector<std::string> keys;
        for (const Json& item : *items) {
            // Two fields, both found by name, rule out a third. The contains tests come first
            // because reading an absent key of a const object is not allowed.
            if (!item.is_object() || item.size() != 2 || !item.contains("left") ||
                !item["left"].is_string() || !item.contains("right") || !item["right"].is_number_integer()) {
                Problem(name,
                        "holds an item that is not a key and a whole number: " + engine::DumpJson(item));
                // The bad item sets no counter, so CompareProgress also reports it as gone if an
                // earlier look had it.
                continue;
            }
            const std::string key = item["left"].get<std::string>();
            // A repeated key is reported, and its later value replaces the earlier one in the
            // counters.
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                Problem(name, "lists " + key + " twice");
            keys.push_back(key);
            progress_.counters[store + "/" + key] = item["right"].get<long long>();
        }
    }

    void CheckPrefs(const std::string& name, const std::filesystem::path& path) {
        const auto json = Parse(name, ReadBytes(path.string()));
        if (!json) return;
        if (!json->is_object()) return Problem(name, "is not an object");
        // Fractions pass as numbers; booleans, nulls, lists and objects are reported.
        for (const auto& [key, value] : json->items()) {
            if (!value.is_number() && !value.is_string()) Problem(name, "holds " + key + " of another kind");
        }
        if (json->contains("kalto_install_date") && (*json)["kalto_install_date"].is_string()) {
            progress_.installDate = (*json)["kalto_install_date"].get<std::string>();
        }
        if (json->contains("_tutorialIndex") && (*json)["_tutorialIndex"].is_number_integer()) {
            progress_.counters["prefs/_tutorialIndex"] = (*json)["_tutorialIndex"].get<long long>();
        }
    }

    void CheckAnalytics(const std::string& name, const std::filesystem::path& path) {
        const std::string text = ReadBytes(path.string());
        // Has to look at the whole text: getline returns an unterminated last line just like a
        // finished one. An empty file passes.
        if (!text.empty() && !text.ends_with('\n')) Problem(name, "ends in a torn line");
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const auto json = Parse(name, line);
            if (json && (!json->is_object() || !json->contains("event")))
                Problem(name, "holds a line that is not an event");
        }
    }

    std::string folder_;
    std::vector<std::string>& problems_;
    Progress progress_;
};

// Problems when `now` lost anything `best` had.
void CompareProgress(const Progress& best, const Progress& now, std::vector<std::string>& problems) {
    // Walks only what the best had, so new counters are welcome. With a best of 120 and 90 now, it
    // reports "went back from 120 to 90". Any drop counts as a loss, so a counter that play may
    // spend would fail here.
    for (const auto& [counter, value] : best.counters) {
        const auto found = now.counters.find(counter);
        if (found == now.counters.end()) {
            problems.push_back(counter + " was " + std::to_string(value) + " and is gone");
        } else if (found->second < value) {
            problems.push_back(counter + " went back from " + std::to_string(value) + " to " +
                               std::to_string(found->second));
        }
    }
    // An empty optional differs from a set one, so a lost date is caught as well as a changed one.
    if (best.installDate && now.installDate != best.installDate)
        problems.push_back("the install date changed or went");
}

// A counter new to the best starts at the 0 that the map inserts, so a first value of 3 is kept as
// 3. The install date is taken once and then stays.
void Merge(Progress& best, const Progress& now) {
    for (const auto& [counter, value] : now.counters)
        best.counters[counter] = std::max(best.counters[counter], value);
    if (!best.installDate) best.installDate = now.installDate;
}

// The runs share data_, so progress carries over from one to the next. Their captured output goes
// to scratch_, because FolderCheck would report stdout.txt and stderr.txt in the data folder as
// files that should not be there.
class CrashTest : public ::testing::Test {
protected:
    std::vector<std::string> Arguments(int seed) const {
        return {"--headless",         "--seconds",  PLAY_SECONDS, "--seed",
                std::to_string(seed), "--data-dir", data_.Path()};
    }
    testing_support::TempFolder scratch_;
    testing_support::TempFolder data_;
};

TEST_F(CrashTest, KilledAtRandomMomentsTheGameNeverLosesOrTearsItsProgress) {
    const int kills = EnvironmentNumber("VOLLEY_CRASH_KILLS", DEFAULT_KILLS);
    const int seed = EnvironmentNumber("VOLLEY_CRASH_SEED", 1);
    // A fixed seed repeats the random draws, but the waits also scale with the measured run
    // length, so the kill moments still vary with the machine.
    std::mt19937 random(static_cast<unsigned>(seed));

    // A whole run first: its files are the progress to keep, its length the span to kill in.
    const auto started = std::chrono::steady_clock::now();
    const auto first = app_test::VolleyProcess::Run(Arguments(0), scratch_.Path());
    const auto runLength = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<std::string> problems;
    Progress best = FolderCheck(data_.Path(), problems).Run();
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    // Without a saved counter the later comparisons could pass with nothing to compare.
    ASSERT_TRUE(best.counters.contains("Resources/Gold")) << "the first run saved no gold";

    // A first run of 10 s gives waits from 0 to 12 s, so some kills may come after the game has
    // ended by itself. The lower bound of 1 keeps the distribution's range valid.
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(runLength * 1.2).count();
    std::uniform_int_distribution<long long> moment(0, std::max<long long>(span, 1));
    int interrupted = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        app_test::VolleyProcess run(Arguments(kill), scratch_.Path());
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        // Kill returns only after the process has been reaped, so nothing of it is still writing
        // when the folder is read. A run that had already ended is checked too but not counted.
        if (run.Kill()) ++interrupted;
        const Progress now = FolderCheck(data_.Path(), problems).Run();
        CompareProgress(best, now, problems);
        ASSERT_TRUE(problems.empty())
            << "after kill " << kill << " of seed " << seed << ": " << problems.front();
        Merge(best, now);
    }
    // If every run had finished before its kill, the loop would have shown nothing about
    // interrupted writes.
    EXPECT_GT(interrupted, 0) << "no run was cut short";

    // A whole run after all that: it starts from what was kept and clears the leftovers.
    const auto last = app_test::VolleyProcess::Run(Arguments(kills + 1), scratch_.Path());
    ASSERT_EQ(last.exitCode, 0) << last.err;
    // An exit code of 0 alone would let an error logged during start-up or play go unnoticed.
    EXPECT_EQ(last.err.find("[Error]"), std::string::npos) << last.err;
    const Progress final = FolderCheck(data_.Path(), problems).Run();
    CompareProgress(best, final, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // FolderCheck tolerates temporary files, so their removal needs its own check after the last
    // run.
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
        EXPECT_FALSE(engine::File::IsTemporaryName(entry.path().filename().string())) << entry.path();
    }
}

}  // namespace
