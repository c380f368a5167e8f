// A broken data file refuses the whole load with one line naming the file and the field, and
// leaves an empty but usable store.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "tests/support/TestWorld.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Damages a copy of the shipped data, loads it and compares the logged error and the state of the
// store with what is expected. CopyOfShippedData makes a fresh folder, Edit changes one file in
// it, and ExpectEmptyButUsable checks what a refused load leaves behind. The folder has the same
// path on each call, so a new copy replaces the one before it. The log belongs to the shared test
// world and has to be cleared between loads whose messages are counted.
class BrokenDataTest : public ::testing::Test {
protected:
    // A copy of the shipped data in the test's temporary folder.
    std::string CopyOfShippedData() {
        const std::string folder = world_.dataDir() + "/data";
        // Needed because the path is reused: copying onto files that already exist is an error
        // with these options, and damage from the previous case would otherwise stay in the
        // folder.
        fs::remove_all(folder);
        fs::copy(Assets::DefaultFolder(), folder, fs::copy_options::recursive);
        return folder;
    }

    // Parses the file, lets `change` alter the parsed tree and writes the whole tree back, so the
    // result is still valid JSON and only its content is wrong. A failed ASSERT in here ends this
    // helper but not the calling test, which goes on with the file as it was.
    void Edit(const std::string& folder, const std::string& file,
              const std::function<void(engine::Json&)>& change) {
        const std::string path = folder + "/" + file;
        std::string text;
        std::string error;
        ASSERT_TRUE(engine::File::ReadAllText(path, text, error)) << error;
        engine::Json json;
        ASSERT_TRUE(engine::ParseJson(text, json, error)) << error;
        change(json);
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(path, engine::DumpJson(json, true), error)) << error;
    }

    // Asks the store the questions a game would, to show that an empty one answers without
    // crashing: lookups give null, a random rarity falls back to Common and a random leaderboard
    // entry is an empty one.
    void ExpectEmptyButUsable(Assets& assets) {
        EXPECT_FALSE(assets.IsLoaded());
        EXPECT_EQ(assets.TroopDatabase().GetCount(), 0);
        EXPECT_TRUE(assets.TroopDatabase().GetTroops().empty());
        EXPECT_TRUE(assets.LevelTable().empty());
        EXPECT_TRUE(assets.Characters().empty());
        // CopJeep is part of the shipped data, so a null here means the set was really dropped and
        // not just that the name is unknown.
        EXPECT_EQ(assets.FindCharacter("CopJeep"), nullptr);
        EXPECT_EQ(assets.RarityDatabase().GetRandomRarity(), game::Rarity::Common);
        EXPECT_TRUE(assets.Leaderboard().entries.empty());
        EXPECT_TRUE(assets.Leaderboard().GetRandomEntry().empty());
    }

    testing_support::TestWorld world_;
};

TEST_F(BrokenDataTest, EachBrokenFieldIsNamedInOneLine) {
    // One way to break the data: the file to edit, the edit, and the complete line the log must
    // then hold.
    struct Case {
        std::string file;
        std::function<void(engine::Json&)> change;
        std::string line;
    };
    // Positions count from 0, in the edits as in the messages, so breaking levels[5] is reported
    // as level 5. Troops, characters and bullets are reported by name instead. The file named
    // isn't always the one edited: giving CopTank to the Jeep troop in characters.json is reported
    // from troops.json, where Tank still claims that character. Erasing one of the three damage
    // shares gives "holds 2".
    const std::vector<Case> cases = {
        {"troops.json", [](engine::Json& j) { j["troops"][4]["copCharacter"] = "CopJepp"; },
         "troops.json: troop 'Jeep' field 'copCharacter' names unknown character 'CopJepp'"},
        {"troops.json", [](engine::Json& j) { j["troops"][0]["baseHP"] = 30.5; },
         "troops.json: troop 'Rookie' field 'baseHP' must be a whole number"},
        {"troops.json", [](engine::Json& j) { j["troops"][3]["name"] = "Sniper"; },
         "troops.json: troop 'Sniper' field 'name' repeats an earlier troop"},
        {"troops.json", [](engine::Json& j) { j["troops"][2]["turnAmount"] = -1; },
         "troops.json: troop 'Grenadier' field 'turnAmount' must be at least 0 (is -1)"},
        {"characters.json", [](engine::Json& j) { j["characters"][2].erase("bulletSO"); },
         "characters.json: character 'CopSniper' field 'bulletSO' is missing"},
        {"characters.json", [](engine::Json& j) { j["characters"][10]["OwnedTroopSO"] = "Tnak"; },
         "characters.json: character 'CopTank' field 'OwnedTroopSO' names unknown troop 'Tnak'"},
        {"characters.json", [](engine::Json& j) { j["characters"][10]["OwnedTroopSO"] = "Jeep"; },
         "troops.json: troop 'Tank' field 'copCharacter' names character 'CopTank', which belongs to troop "
         "'Jeep'"},
        {"characters.json", [](engine::Json& j) { j["characters"][0]["isVehicle"] = "no"; },
         "characters.json: character 'CopRookie' field 'isVehicle' must be true or false"},
        {"bullets.json", [](engine::Json& j) { j["bullets"][1]["bulletTemplateName"] = ""; },
         "bullets.json: bullet 'SniperBullet' field 'bulletTemplateName' must be a non-empty text"},
        {"rarities.json", [](engine::Json& j) { j["rarities"][1]["weight"] = "high"; },
         "rarities.json: rarity entry 1 field 'weight' must be a number"},
        {"rarities.json", [](engine::Json& j) { j["rarities"][2]["rarity"] = "Epic"; },
         "rarities.json: rarity entry 2 field 'rarity' must be Common, Uncommon or Rare (is 'Epic')"},
        {"levels.json", [](engine::Json& j) { j["levels"][2]["missChance"] = 1.5; },
         "levels.json: level 2 field 'missChance' must be between 0 and 1 (is 1.5)"},
        {"levels.json",
         [](engine::Json& j) { j["levels"][0]["FirstOpponentSpawnInfo"][0]["spawnAreaIndex"] = 3; },
         "levels.json: level 0 FirstOpponentSpawnInfo group 0 field 'spawnAreaIndex' must be between 0 and 2 "
         "(is 3)"},
        {"levels.json",
         [](engine::Json& j) { j["levels"][3]["ThirdOpponentSpawnInfo"][1]["troopSO"] = "Rokie"; },
         "levels.json: level 3 ThirdOpponentSpawnInfo group 1 field 'troopSO' names unknown troop 'Rokie'"},
        {"levels.json", [](engine::Json& j) { j["levels"][1]["groupDamagePercentage"].erase(0); },
         "levels.json: level 1 field 'groupDamagePercentage' must hold 3 shares, one per opposing area "
         "(holds 2)"},
        {"levels.json", [](engine::Json& j) { j["levels"][1]["groupDamagePercentage"][2] = -1.5; },
         "levels.json: level 1 field 'groupDamagePercentage' must be between -1 and 1 (is -1.5)"},
        {"levels.json", [](engine::Json& j) { j["levels"][4]["winRewards"] = engine::Json::array(); },
         "levels.json: level 4 field 'winRewards' must not be empty"},
        {"levels.json", [](engine::Json& j) { j["levels"][4]["failRewards"][0]["type"] = "Gems"; },
         "levels.json: level 4 failRewards reward 0 field 'type' must be Gold (is 'Gems')"},
        {"levels.json", [](engine::Json& j) { j["levels"] = engine::Json::array(); },
         "levels.json: field 'levels' must not be empty"},
        {"levels.json", [](engine::Json& j) { j["levels"][5] = 7; },
         "levels.json: level 5 must be a JSON object"},
        {"leaderboard.json", [](engine::Json& j) { j["entries"][3]["points"] = -5; },
         "leaderboard.json: row 3 field 'points' must be at least 0 (is -5)"},
        {"leaderboard.json", [](engine::Json& j) { j["entries"][0].erase("name"); },
         "leaderboard.json: row 0 field 'name' is missing"},
        {"names.json", [](engine::Json& j) { j["names"][7] = 12; },
         "names.json: field 'names' entry 7 must be a non-empty text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string folder = CopyOfShippedData();
        Edit(folder, c.file, c.change);
        // Cleared after the edit and right before the load, so the errors counted below come from
        // this case alone.
        world_.log().Clear();

        // A new store for each case, so its emptiness can't be left over from an earlier failure.
        Assets assets;
        EXPECT_FALSE(assets.Load(folder));
        const std::vector<std::string> errors = world_.log().Messages(engine::LogType::Error);
        // Exactly one line: a broken field must not set off further errors about data that depends
        // on it. It is an ASSERT because errors[0] is read next, and a wrong count therefore also
        // skips the cases that follow.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.line);
        ExpectEmptyButUsable(assets);
    }
}

// Covers three failures below the level of fields: text that isn't JSON, one file gone, and the
// whole folder gone. The messages are matched by their beginning only, since the rest may carry
// details from the parser or the system.
TEST_F(BrokenDataTest, AnUnreadableOrMissingFileIsNamed) {
    const std::string folder = CopyOfShippedData();
    std::string error;
    // Cut off inside the array, so the parser reaches the end of the text before the brackets
    // close.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(folder + "/bullets.json", "{\"bullets\": [", error))
        << error;
    Assets assets;
    EXPECT_FALSE(assets.Load(folder));
    EXPECT_EQ(world_.log().CountContaining("bullets.json: not valid JSON"), 1);
    ExpectEmptyButUsable(assets);

    world_.log().Clear();
    // The same path as `folder`, copied anew. This brings back a whole bullets.json, which leaves
    // the removed file as the only fault.
    const std::string other = CopyOfShippedData();
    fs::remove(other + "/rarities.json");
    EXPECT_FALSE(assets.Load(other));
    EXPECT_EQ(world_.log().CountContaining("rarities.json: can't read"), 1);
    ExpectEmptyButUsable(assets);

    world_.log().Clear();
    EXPECT_FALSE(assets.Load(world_.dataDir() + "/no-such-folder"));
    // With the whole folder missing there is still a single line about bullets.json, and not just
    // a general complaint about the folder.
    EXPECT_EQ(world_.log().CountContaining("bullets.json: can't read"), 1);
}

// A reload that fails must not fall back to the old data, yet objects handed out earlier have to
// stay valid, because callers keep plain pointers to them.
TEST_F(BrokenDataTest, AFailedReloadEmptiesTheStoreButKeepsEarlierAssetsAlive) {
    const std::string folder = CopyOfShippedData();
    Assets assets;
    ASSERT_TRUE(assets.Load(folder));
    // Fetched before the failed reload, as the emptied store can't find it afterwards.
    game::CharacterSO* jeep = assets.FindCharacter("ProJeep");
    ASSERT_NE(jeep, nullptr);

    // Removes the top-level list itself, so the message names the field without any troop or row.
    Edit(folder, "troops.json", [](engine::Json& j) { j.erase("troops"); });
    EXPECT_FALSE(assets.Load(folder));
    EXPECT_TRUE(world_.log().Contains("troops.json: field 'troops' is missing"));
    ExpectEmptyButUsable(assets);
    // Units made from the earlier set may still point at it.
    EXPECT_EQ(jeep->OwnedTroopSO->name, "Jeep");

    // A failure isn't final: the same store takes a good folder afterwards and is full again.
    ASSERT_TRUE(assets.Load(Assets::DefaultFolder()));
    EXPECT_EQ(assets.TroopDatabase().GetCount(), 6);
}

// Uses a lookup that knows only two names, one of a character and one of a bullet, to see both
// kinds being bound and the rest being reported.
TEST_F(BrokenDataTest, TemplatesAreBoundByTheNamesTheDataGives) {
    Assets assets;
    ASSERT_TRUE(assets.Load(Assets::DefaultFolder()));
    std::vector<std::string> asked;
    const int missing = assets.BindTemplates([&](const std::string& name) {
        asked.push_back(name);
        // An empty Prefab means "not found". It tests as false, which is how the unbound ProJeep
        // is recognised below.
        if (name != "CopJeepVisual" && name != "TankShellTemplate") return engine::Prefab{};
        return engine::Prefab(name, [](engine::GameObject&) {});
    });
    // One question per character and per bullet, without merging: a name used by two entries would
    // be asked for twice.
    EXPECT_EQ(asked.size(), assets.Characters().size() + assets.Bullets().size());
    // All but the two known names count as missing, so with 20 questions the result would be 18.
    // This holds as long as each of the two names is used by a single entry.
    EXPECT_EQ(missing, static_cast<int>(asked.size()) - 2);
    EXPECT_EQ(assets.FindCharacter("CopJeep")->visualTemplate.name, "CopJeepVisual");
    EXPECT_EQ(assets.FindBullet("TankShell")->bulletTemplate.name, "TankShellTemplate");
    EXPECT_FALSE(assets.FindCharacter("ProJeep")->visualTemplate);
    EXPECT_TRUE(world_.log().Contains("no object template named 'ProJeepVisual' for character 'ProJeep'"));
}

}  // namespace
}  // namespace content
