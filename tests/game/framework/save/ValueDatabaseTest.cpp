/*
 * Exercises a key-value store that is kept as one JSON file per store name, mostly by comparing
 * the exact bytes on disk with what the store returns. A store object loads its file at its first
 * access and writes the result straight back; later reads come from memory and each set writes the
 * file again. To play a new run of the game, a test makes a second object for the same name, which
 * has to load from disk. The log is the other thing checked, since damaged input and failed writes
 * are reported there and not to the caller. Several tests switch process-wide hooks or the data
 * folder and put them back before they end.
 */
#include "game/framework/save/ValueDatabase.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "game/framework/save/SaveUtility.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Prefixes the log lines must start with. They are matched literally, so rewording the messages in
// the store means changing them here too.
const std::string LOAD_ERROR = "LoadFromDisk errored out: ";
const std::string SAVE_ERROR = "SaveToDisk errored out: ";

class ValueDatabaseTest : public ::testing::Test {
protected:
    // The store name given to the constructor is the file name without its extension, so tests can
    // plant or inspect a file without asking the store.
    std::string PathOf(const std::string& store) const { return world_.dataDir() + "/" + store + ".kalto"; }

    // Supplies the data folder and the captured log. GoogleTest builds a new fixture for each
    // test, so one test's log lines and folder are not carried over by this member.
    testing_support::TestWorld world_;
};

TEST_F(ValueDatabaseTest, FirstAccessCreatesAnEmptyStoreAndEachSetRewritesIt) {
    ValueDatabase<int> resources("Resources");
    EXPECT_FALSE(engine::File::Exists(PathOf("Resources")));  // lazy until the first access

    // The fallback 5 is returned but not stored: the file written by this first access still has
    // an empty list.
    EXPECT_EQ(resources.Get("Gold", 5), 5);
    EXPECT_EQ(ReadBytes(PathOf("Resources")), R"({"items":[]})");

    resources.Set("Gold", 120);
    EXPECT_EQ(ReadBytes(PathOf("Resources")), R"({"items":[{"left":"Gold","right":120}]})");
    resources.Set("Gems", 3);
    // Gold was set first, so its new value 7 replaces 120 in place and Gems stays second. The file
    // follows the order of first insertion, not that of the last change.
    resources.Set("Gold", 7);  // keeps its place in the order
    EXPECT_EQ(ReadBytes(PathOf("Resources")),
              R"({"items":[{"left":"Gold","right":7},{"left":"Gems","right":3}]})");
    EXPECT_TRUE(world_.log().Lines().empty());
}

// Different spellings of the same data must all end up as one compact form, without counting as
// damage: the log has to stay empty over all the cases.
TEST_F(ValueDatabaseTest, AReadableFileIsRewrittenInTheWritersFormAtFirstAccess) {
    struct Case {
        const char* name;
        std::string onDisk;
        int expectedGold;
    };
    const Case cases[] = {
        {"spaced out", "{ \"items\" : [ { \"left\" : \"Gold\", \"right\" : 42 } ] }\n", 42},
        {"with a byte order mark", "\xEF\xBB\xBF{\"items\":[{\"left\":\"Gold\",\"right\":42}]}", 42},
        {"member order swapped", R"({"items":[{"right":42,"left":"Gold"}]})", 42},
        {"at the int limits", R"({"items":[{"left":"Gold","right":2147483647}]})", INT_MAX},
        {"at the int limits", R"({"items":[{"left":"Gold","right":-2147483648}]})", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be in place before the store's first access, and each case needs its own
        // store object, because an object that has loaded does not look at the file again.
        WriteBytes(PathOf("Resources"), c.onDisk);
        ValueDatabase<int> resources("Resources");
        EXPECT_EQ(resources.Get("Gold", 0), c.expectedGold);
        // The expected text is built from the expected number, so the INT_MIN case ends in
        // "right":-2147483648}]} and proves that the limits survive both reading and writing.
        EXPECT_EQ(ReadBytes(PathOf("Resources")),
                  R"({"items":[{"left":"Gold","right":)" + std::to_string(c.expectedGold) + "}]}");
    }
    EXPECT_TRUE(world_.log().Lines().empty());
}

// A missing "items" member is accepted silently, whereas an "items" that is present but null
// counts as damage in the next test.
TEST_F(ValueDatabaseTest, AFileWithoutItsListLoadsAsAnEmptyStore) {
    WriteBytes(PathOf("level"), "{}");
    ValueDatabase<int> level("level");
    EXPECT_TRUE(level.GetAllKeys().empty());
    EXPECT_EQ(ReadBytes(PathOf("level")), R"({"items":[]})");
    EXPECT_TRUE(world_.log().Lines().empty());
}

// When the text doesn't parse, or "items" isn't a list inside an object, nothing is salvaged: the
// whole file is set aside byte for byte under the added ".bad" ending and an empty store takes its
// place.
TEST_F(ValueDatabaseTest, AFileThatIsNotJsonOfTheStoresShapeIsReplacedAndKeptAsBad) {
    const char* cases[] = {
        "not json at all",
        "",
        R"({"items":[{"left":"Gold","right":)",    // cut short
        R"([{"left":"Gold","right":1}])",          // not an object
        R"({"items":{"left":"Gold","right":1}})",  // list of the wrong type
        R"({"items":null})",
    };
    for (const char* onDisk : cases) {
        SCOPED_TRACE(onDisk);
        // All cases share one world, so the log is emptied each time; otherwise the count of one
        // line would fail from the second case on.
        world_.log().Clear();
        WriteBytes(PathOf("Resources"), onDisk);
        ValueDatabase<int> resources("Resources");

        // Some of the damaged texts do contain Gold with the value 1. Getting the fallback -1
        // shows that no part of them was used.
        EXPECT_EQ(resources.Get("Gold", -1), -1);
        EXPECT_EQ(ReadBytes(PathOf("Resources")), R"({"items":[]})");
        EXPECT_EQ(ReadBytes(PathOf("Resources") + ".bad"), onDisk);
        ASSERT_EQ(world_.log().Lines().size(), 1u);
        EXPECT_EQ(world_.log().Lines()[0].type, engine::LogType::Error);
        const std::string& line = world_.log().Lines()[0].message;
        EXPECT_TRUE(line.starts_with(LOAD_ERROR + PathOf("Resources"))) << line;
        // The message has to name the copy as well as the damaged file, so that whoever reads the
        // log can find the old data.
        EXPECT_NE(line.find(PathOf("Resources") + ".bad"), std::string::npos) << line;
    }
}

// Damage inside a single item costs that item alone, unlike damage to the surrounding shape, which
// costs the whole list.
TEST_F(ValueDatabaseTest, AnItemThatCantBeReadIsSkippedAndTheOthersAreKept) {
    struct Case {
        const char* what;
        std::string item;
    };
    const Case cases[] = {
        {"value of the wrong type", R"({"left":"Gems","right":"x"})"},
        {"boolean", R"({"left":"Gems","right":true})"},
        {"null value", R"({"left":"Gems","right":null})"},
        {"no value", R"({"left":"Gems"})"},
        {"fraction", R"({"left":"Gems","right":2.5})"},
        {"whole number written as a fraction", R"({"left":"Gems","right":3.0})"},
        {"number beyond int", R"({"left":"Gems","right":-1000000000000000000})"},
        {"number beyond int, unsigned", R"({"left":"Gems","right":2147483648})"},
        {"number beyond any range", R"({"left":"Gems","right":1e400})"},
        {"null key", R"({"left":null,"right":3})"},
        {"no key", R"({"right":3})"},
        {"key that is not UTF-8", "{\"left\":\"Ge\xFFms\",\"right\":3}"},
        {"key with a lone surrogate", R"({"left":"Ge\ud800ms","right":3})"},
        {"key of the wrong type", R"({"left":7,"right":3})"},
        {"not a pair", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world_.log().Clear();
        // The bad item sits between two good ones, so the test sees that reading goes on after it.
        // Its zero-based position is 1, which is why the log line must say items[1].
        const std::string onDisk =
            R"({"items":[{"left":"Gold","right":5},)" + c.item + R"(,{"left":"Stars","right":2}]})";
        WriteBytes(PathOf("Resources"), onDisk);
        ValueDatabase<int> resources("Resources");

        EXPECT_EQ(resources.GetAllKeys(), (std::vector<std::string>{"Gold", "Stars"}));
        EXPECT_EQ(resources.Get("Gold", 0), 5);
        EXPECT_EQ(resources.Get("Stars", 0), 2);
        EXPECT_EQ(ReadBytes(PathOf("Resources")),
                  R"({"items":[{"left":"Gold","right":5},{"left":"Stars","right":2}]})");
        // The copy holds the complete original and not just the refused item, since the rewritten
        // file no longer has any trace of it.
        EXPECT_EQ(ReadBytes(PathOf("Resources") + ".bad"), onDisk);
        ASSERT_EQ(world_.log().Lines().size(), 1u);
        const std::string& line = world_.log().Lines()[0].message;
        EXPECT_TRUE(line.starts_with(LOAD_ERROR + PathOf("Resources") + ": items[1] ")) << line;
    }
}

// A read error says nothing about the contents, so it is handled unlike damage: no ".bad" copy, no
// write-back and no later save. Writing here would replace a save that may be intact, such as the
// 900 below, with defaults.
TEST_F(ValueDatabaseTest, AFileThatCantBeReadIsLeftAloneForTheWholeRun) {
    const std::string saved = R"({"items":[{"left":"Gold","right":900}]})";
    WriteBytes(PathOf("Resources"), saved);
    engine::File::SetReadErrorForTests(PathOf("Resources"));
    {
        // Both stores are destroyed at the end of this block, before the file is compared, so a
        // write made on destruction would be noticed too.
        ValueDatabase<int> resources("Resources");
        EXPECT_EQ(resources.Get("Gold", 100), 100);  // the defaults, in memory
        resources.Set("Gold", 120);
        EXPECT_EQ(resources.Get("Gold", 0), 120);
        ValueDatabase<int> again("Resources");  // a store made later in the run, as each battle makes "level"
        again.Set("Gold", 130);
    }
    // Lifted before nextStore is made, because that store has to be able to read the file.
    engine::File::SetReadErrorForTests("");
    EXPECT_EQ(ReadBytes(PathOf("Resources")), saved);
    EXPECT_FALSE(engine::File::Exists(PathOf("Resources") + ".bad"));
    // Two store objects met the unreadable file, yet one line is expected for the run.
    ASSERT_EQ(world_.log().Lines().size(), 1u);
    EXPECT_EQ(world_.log().Lines()[0].message, LOAD_ERROR + "Can't read " + PathOf("Resources") +
                                                   ": Input/output error; the file is left as it is "
                                                   "and nothing is saved to it this run");

    // Once it reads again, it is saved again.
    ValueDatabase<int> nextStore("Resources");
    // 900 comes from the untouched file. The 120 and 130 set earlier lived in the memory of their
    // own stores and are gone.
    EXPECT_EQ(nextStore.Get("Gold", 0), 900);
    nextStore.Set("Gold", 950);
    EXPECT_EQ(ReadBytes(PathOf("Resources")), R"({"items":[{"left":"Gold","right":950}]})");
}

TEST_F(ValueDatabaseTest, TheBadCopyIsOverwrittenByTheNextDamagedFile) {
    for (const char* onDisk : {"first damage", "second damage"}) {
        WriteBytes(PathOf("level"), onDisk);
        ValueDatabase<int> level("level");
        // Loads explicitly, as nothing is read from this store and construction alone doesn't
        // touch the file.
        level.InitialLoad();
    }
    EXPECT_EQ(ReadBytes(PathOf("level") + ".bad"), "second damage");
    // Listing by ending shows that the second copy replaced the first one and was not put beside
    // it under another name.
    EXPECT_EQ(engine::File::ListFiles(world_.dataDir(), ".bad"),
              std::vector<std::string>{PathOf("level") + ".bad"});
}

// Loading merges repeated keys in memory: "a" keeps the place of its first item and takes the 3 of
// its last, giving a=3, b=2.
TEST_F(ValueDatabaseTest, ADuplicatedKeyTakesItsLaterValueAndIsWrittenOnceAfterTheNextSet) {
    const std::string duplicated =
        R"({"items":[{"left":"a","right":1},{"left":"b","right":2},{"left":"a","right":3}]})";
    WriteBytes(PathOf("troopLevel"), duplicated);
    ValueDatabase<int> levels("troopLevel");

    EXPECT_EQ(levels.Get("a", 0), 3);
    EXPECT_EQ(levels.GetAllKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ReadBytes(PathOf("troopLevel")), duplicated);  // the write-back keeps the record as read

    // Setting "b" writes the whole store from memory, so the repeated "a" disappears from the file
    // as well, although it wasn't the key being set.
    levels.Set("b", 5);
    EXPECT_EQ(ReadBytes(PathOf("troopLevel")),
              R"({"items":[{"left":"a","right":3},{"left":"b","right":5}]})");
}

// Looking up a missing key doesn't add it, and deleting a key changes memory without writing. A
// deletion therefore lasts for this object's life unless something saves the store afterwards.
TEST_F(ValueDatabaseTest, MissingKeysAndDeletesLeaveTheFileAlone) {
    ValueDatabase<int> state("leaderboardState");
    state.Set("points", 10);
    const std::string written = ReadBytes(PathOf("leaderboardState"));

    EXPECT_EQ(state.Get("toAdd", 4), 4);
    EXPECT_FALSE(state.HasKey("toAdd"));
    // The result tells whether the key was there, hence true for the first call and false for the
    // repeat.
    EXPECT_TRUE(state.DeleteKey("points"));
    EXPECT_FALSE(state.DeleteKey("points"));
    EXPECT_FALSE(state.HasKey("points"));
    EXPECT_TRUE(state.GetAllKeys().empty());
    EXPECT_EQ(ReadBytes(PathOf("leaderboardState")), written);

    // The new object reads the file that the deletion never reached, so the 10 points are back.
    ValueDatabase<int> nextRun("leaderboardState");
    EXPECT_EQ(nextRun.Get("points", 0), 10);
    EXPECT_FALSE(nextRun.HasKey("toAdd"));
}

TEST_F(ValueDatabaseTest, SetWithAnUnchangedValueStillRewritesTheFile) {
    ValueDatabase<int> resources("Resources");
    resources.Set("Gold", 9);
    // Spoiling the file behind the store's back makes the next write visible, as the value itself
    // doesn't change. It also shows that a loaded store doesn't read the file again: there is no
    // load error and no fallback.
    WriteBytes(PathOf("Resources"), "scribbled over");

    resources.Set("Gold", 9);
    EXPECT_EQ(ReadBytes(PathOf("Resources")), R"({"items":[{"left":"Gold","right":9}]})");
}

TEST_F(ValueDatabaseTest, ClearAndSaveEmptiesTheFileAndSaveToDiskNeverWritesBeforeLoading) {
    WriteBytes(PathOf("level"), R"({"items":[{"left":"Level_Index","right":4}]})");
    ValueDatabase<int> level("level");
    level.SaveToDisk();  // as the first access: loads, so the saved level survives
    EXPECT_EQ(ReadBytes(PathOf("level")), R"({"items":[{"left":"Level_Index","right":4}]})");
    EXPECT_EQ(level.Get("Level_Index", 0), 4);

    // Unlike DeleteKey, this empties memory and file together.
    level.ClearAndSave();
    EXPECT_FALSE(level.HasKey("Level_Index"));
    EXPECT_EQ(ReadBytes(PathOf("level")), R"({"items":[]})");
}

TEST_F(ValueDatabaseTest, AFailedWriteKeepsTheValueInMemoryAndLogsTheFailureOnce) {
    // A data folder below a regular file can never be created or written, even as root.
    WriteBytes(world_.dataDir() + "/blocker", "");
    // The store must be created and first used after this switch, so that its write-back already
    // fails. Values have to stay usable in memory even though none of them reaches the disk.
    engine::Paths::SetPersistentDataOverride(world_.dataDir() + "/blocker/data");
    world_.log().Clear();

    ValueDatabase<int> resources("Resources");
    resources.Set("Gold", 75);  // write-back of the first load, then the new value
    EXPECT_EQ(resources.Get("Gold", 0), 75);
    resources.Set("Gold", 80);
    EXPECT_EQ(resources.Get("Gold", 0), 80);

    // Three writes failing the same way: one line.
    EXPECT_EQ(world_.log().CountContaining(SAVE_ERROR), 1);
    // The prefix alone would not help anyone, so the message must go on with some reason after it.
    for (const std::string& error : world_.log().Messages(engine::LogType::Error)) {
        if (error.starts_with(SAVE_ERROR)) {
            EXPECT_GT(error.size(), SAVE_ERROR.size());
        }
    }
    engine::Paths::SetPersistentDataOverride(world_.dataDir());
}

// A save replaces the old file by a rename at its end. If it stops before that, the old contents
// remain complete, while the running game goes on with the new value.
TEST_F(ValueDatabaseTest, ACrashBeforeTheRenameLeavesThePreviousFileWhole) {
    // The hook is global. Clearing it in the destructor ends it with the block, so the later load
    // and its write-back run normally.
    struct CrashBeforeRename {
        CrashBeforeRename() { engine::File::SetCrashBeforeRenameForTests(true); }
        ~CrashBeforeRename() { engine::File::SetCrashBeforeRenameForTests(false); }
    };
    ValueDatabase<int> resources("Resources");
    resources.Set("Gold", 1);
    {
        CrashBeforeRename crash;
        resources.Set("Gold", 2);
    }
    EXPECT_EQ(world_.log().CountContaining(SAVE_ERROR + "simulated crash"), 1);
    EXPECT_EQ(ReadBytes(PathOf("Resources")), R"({"items":[{"left":"Gold","right":1}]})");
    EXPECT_EQ(resources.Get("Gold", 0), 2);

    // Memory held 2, but the next run gets 1, the last value whose save was completed.
    ValueDatabase<int> nextRun("Resources");
    EXPECT_EQ(nextRun.Get("Gold", 0), 1);
}

TEST_F(ValueDatabaseTest, SetManyChangesSeveralKeysInOneWrite) {
    ValueDatabase<int> state("leaderboardState");
    // Loads the store and saves toAdd while the folder still works, so the write-back of the first
    // load is over before the folder is switched.
    state.Set("toAdd", 30);
    const std::string folder = world_.dataDir();
    WriteBytes(folder + "/blocker", "");
    engine::Paths::SetPersistentDataOverride(folder + "/blocker/data");
    world_.log().Clear();
    state.SetMany({{"toAdd", 0}, {"points", 30}});
    EXPECT_EQ(world_.log().CountContaining(SAVE_ERROR), 1);  // one write attempt for both keys
    engine::Paths::SetPersistentDataOverride(folder);

    // This save starts from what is in memory, including what the failed one left there. toAdd
    // stays in front because it was set first.
    state.SetMany({{"toAdd", 0}, {"points", 45}});
    EXPECT_EQ(ReadBytes(PathOf("leaderboardState")),
              R"({"items":[{"left":"toAdd","right":0},{"left":"points","right":45}]})");
}

// Checks a value type other than int, with quotes that must be escaped in the file and come back
// unescaped.
TEST_F(ValueDatabaseTest, StringValuesAreWrittenAsJsonStrings) {
    ValueDatabase<std::string> names("names");
    names.Set("player", "Ada \"Zed\"");
    EXPECT_EQ(ReadBytes(PathOf("names")), R"({"items":[{"left":"player","right":"Ada \"Zed\""}]})");

    ValueDatabase<std::string> nextRun("names");
    EXPECT_EQ(nextRun.Get("player", ""), "Ada \"Zed\"");
}

}  // namespace
}  // namespace game
