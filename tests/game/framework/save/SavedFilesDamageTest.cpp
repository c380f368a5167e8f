// Damage to one entry of one of the files the game keeps, read through the game's own stores: the
// entry is lost alone, one line names the file and the entry, the file as read is kept as
// "<file>.bad", and every other value and file is as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/battle/data/TroopDatabaseSO.h"
#include "game/battle/level/LevelStatusManager.h"
#include "game/framework/resources/ResourceController.h"
#include "game/home/leaderboard/LeaderboardManager.h"
#include "game/home/troops/TroopStatsManager.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Each file as the game writes it.
const std::map<std::string, std::string> GOOD_FILES = {
    {"Resources.kalto", R"({"items":[{"left":"Gold","right":250},{"left":"Gems","right":4}]})"},
    {"troopLevel.kalto", R"({"items":[{"left":"Troop0","right":3},{"left":"Troop1","right":2}]})"},
    {"leaderboardState.kalto", R"({"items":[{"left":"toAdd","right":15},{"left":"points","right":120}]})"},
    {"level.kalto",
     R"({"items":[{"left":"CompletedLevelIndex","right":2},{"left":"Level_Index","right":5}]})"},
    {"troopData.kalto", R"({"troop":[3,0,1]})"},
    {"prefs.json", R"({"_tutorialIndex":5,"player_name":"Ada","kalto_haptics_enabled":1})"},
};

// Every saved value as the game reads it, by "file/entry".
using Values = std::map<std::string, std::string>;

void ForgetStores() {
    ResourceController::Save::ResetForTests();
    TroopStatsManager::ResetForTests();
    LeaderboardManager::ResetForTests();
    TroopDatabaseSO::ResetDataFileForTests();
    engine::Prefs::ReloadForTests();
}

void ReadStore(Values& values, const std::string& file, ValueDatabase<int>& store) {
    for (const std::string& key : store.GetAllKeys())
        values[file + "/" + key] = std::to_string(store.Get(key, 0));
}

Values ReadEverything(testing_support::TestWorld& test) {
    Values values;
    ReadStore(values, "Resources", ResourceController::Save::resources);
    ReadStore(values, "troopLevel", TroopStatsManager::troopLevel);
    ReadStore(values, "leaderboardState", LeaderboardManager::leaderboardState);
    LevelStatusManager* manager = nullptr;
    {
        engine::ConstructionScope scope;
        manager = &engine::GameObject::Create("LevelStatusManager").AddComponent<LevelStatusManager>();
        manager->levelInfos.resize(1);
    }
    ReadStore(values, "level", manager->level);
    engine::Object::Destroy(manager->gameObject());
    test.RunFrames(1);
    values["troopData"] = engine::DumpJson(engine::Json(TroopDatabaseSO::dataFile.Get().troop));
    // Each preference read as the game reads it; a key still there afterwards was readable.
    for (const char* key : {"_tutorialIndex", "kalto_haptics_enabled"}) {
        const int value = engine::Prefs::GetInt(key, -1);
        if (engine::Prefs::HasKey(key)) values[std::string("prefs/") + key] = std::to_string(value);
    }
    const std::string name = engine::Prefs::GetString("player_name", "-");
    if (engine::Prefs::HasKey("player_name")) values["prefs/player_name"] = name;
    return values;
}

struct Damage {
    std::string file;
    std::string from, to;  // the first `from` in the good file becomes `to`
    Values changed;        // what reads differently: "" for an entry that is lost
    std::string named;     // how the line names the entry
};

TEST(SavedFilesDamageTest, OneDamagedEntryIsLostAloneWithALineAndTheBadCopy) {
    const std::string NO_UTF8_ITEMS =
        "it\xFF"
        "ems";
    const Damage damages[] = {
        // A save store: a value of another kind, or out of the store's range.
        {"Resources.kalto", "250", "-1000000000000000000", {{"Resources/Gold", ""}}, "items[0] "},
        {"Resources.kalto", "250", "true", {{"Resources/Gold", ""}}, "items[0] "},
        {"Resources.kalto", "250", "null", {{"Resources/Gold", ""}}, "items[0] "},
        {"Resources.kalto", "250", "2.5", {{"Resources/Gold", ""}}, "items[0] "},
        {"Resources.kalto",
         "250",
         "-5",
         {{"Resources/Gold", ""}},
         "\"right\": it is outside 0 to 2147483647"},
        {"Resources.kalto", R"(,"right":250)", "", {{"Resources/Gold", ""}}, R"(it has no "right")"},
        {"Resources.kalto", R"("left":"Gold")", R"("left":null)", {{"Resources/Gold", ""}}, "items[0] "},
        {"troopLevel.kalto", "3", "0", {{"troopLevel/Troop0", ""}}, "it is outside 1 to 2147483647"},
        {"troopLevel.kalto", "3", "2147483648", {{"troopLevel/Troop0", ""}}, "items[0] "},
        {"leaderboardState.kalto", "15", "-1", {{"leaderboardState/toAdd", ""}}, "items[0] "},
        {"leaderboardState.kalto", "120", "\"120\"", {{"leaderboardState/points", ""}}, "items[1] "},
        {"level.kalto", "2", "-2", {{"level/CompletedLevelIndex", ""}}, "items[0] "},
        {"level.kalto", "5", "1e400", {{"level/Level_Index", ""}}, "items[1] "},
        // A top-level member the store doesn't know, its name readable or not: every item is kept.
        {"Resources.kalto", "]}", R"(],"extra":1})", {}, R"(member "extra" is skipped)"},
        {"Resources.kalto",
         "{",
         "{\"" + NO_UTF8_ITEMS + "\":[],",
         {},
         "member \"it\xEF\xBF\xBD"
         "ems\""},
        {"level.kalto",
         "\"items\"",
         "\"" + NO_UTF8_ITEMS + "\"",
         {{"level/CompletedLevelIndex", ""}, {"level/Level_Index", ""}},
         "member \"it\xEF\xBF\xBD"
         "ems\""},
        // The deck: a bad troop index is skipped alone.
        {"troopData.kalto", "1]", "1e400]", {{"troopData", "[3,0]"}}, "troop[2] "},
        {"troopData.kalto", "0,", "true,", {{"troopData", "[3,1]"}}, "troop[1] "},
        {"troopData.kalto", "0,", "-1,", {{"troopData", "[3,1]"}}, "troop[1] "},
        {"troopData.kalto", "0,", "0.5,", {{"troopData", "[3,1]"}}, "troop[1] "},
        {"troopData.kalto", "]}", R"(],"deck":2})", {}, R"(member "deck" is skipped)"},
        // Preferences: a value of the kind the game doesn't read it as.
        {"prefs.json", "5", "\"5\"", {{"prefs/_tutorialIndex", ""}}, "\"_tutorialIndex\""},
        {"prefs.json", "5", "5.0", {{"prefs/_tutorialIndex", ""}}, "\"_tutorialIndex\""},
        {"prefs.json", "5", "5000000000", {{"prefs/_tutorialIndex", ""}}, "\"_tutorialIndex\""},
        {"prefs.json", "\"Ada\"", "7", {{"prefs/player_name", ""}}, "\"player_name\""},
        {"prefs.json", "1}", "true}", {{"prefs/kalto_haptics_enabled", ""}}, "\"kalto_haptics_enabled\""},
    };

    Values intact;
    {
        testing_support::TestWorld test;
        ForgetStores();
        for (const auto& [file, bytes] : GOOD_FILES) WriteBytes(test.dataDir() + "/" + file, bytes);
        intact = ReadEverything(test);
        for (const auto& [file, bytes] : GOOD_FILES)
            EXPECT_EQ(ReadBytes(test.dataDir() + "/" + file), bytes) << file;
        EXPECT_TRUE(test.log().Lines().empty());
    }
    ASSERT_EQ(intact.size(), 12u);

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.file + ": " + damage.from + " -> " + damage.to);
        testing_support::TestWorld test;
        ForgetStores();
        const std::string path = test.dataDir() + "/" + damage.file;
        std::string damaged = GOOD_FILES.at(damage.file);
        ASSERT_NE(damaged.find(damage.from), std::string::npos);
        damaged.replace(damaged.find(damage.from), damage.from.size(), damage.to);
        for (const auto& [file, bytes] : GOOD_FILES) WriteBytes(test.dataDir() + "/" + file, bytes);
        WriteBytes(path, damaged);

        Values expected = intact;
        for (const auto& [entry, value] : damage.changed) {
            if (value.empty()) {
                expected.erase(entry);
            } else {
                expected[entry] = value;
            }
        }
        EXPECT_EQ(ReadEverything(test), expected);

        ASSERT_EQ(test.log().Lines().size(), 1u);
        const std::string& line = test.log().Lines()[0].message;
        EXPECT_EQ(test.log().Lines()[0].type, engine::LogType::Error);
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(damage.named), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("; the file as read is kept in " + path + ".bad")) << line;
        EXPECT_EQ(ReadBytes(path + ".bad"), damaged);
        EXPECT_EQ(engine::File::ListFiles(test.dataDir(), ".bad"), std::vector<std::string>{path + ".bad"});
        for (const auto& [file, bytes] : GOOD_FILES) {
            if (file != damage.file) {
                EXPECT_EQ(ReadBytes(test.dataDir() + "/" + file), bytes) << file;
            }
        }

        // What the store wrote back reads the same, with nothing more to say. (Preferences are
        // written at the next change only.)
        if (damage.file == "prefs.json") continue;
        test.log().Clear();
        ForgetStores();
        EXPECT_EQ(ReadEverything(test), expected);
        EXPECT_TRUE(test.log().Lines().empty());
    }
    ForgetStores();
}

}  // namespace
}  // namespace game
