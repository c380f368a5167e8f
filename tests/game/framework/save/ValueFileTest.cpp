/*
 * Tests a store that holds one whole record per file instead of a list of keyed values, using a
 * small deck type as the record. On first access the record is read and written back; if there is
 * no file or it can't be parsed, the optional factory supplies the record. Set replaces the record
 * and writes it at once.
 */
#include "game/framework/save/ValueFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/framework/save/SaveUtility.h"
#include "tests/support/Files.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// The shape of the saved battle deck: one list of troop indices, [0, 1, 2] by default.
struct Deck {
    std::vector<int> troop;
    // Passed to ValueFile as a factory. Its 0, 1, 2 are easy to tell from an empty list, so a test
    // can see whether the factory was used.
    static Deck New() { return Deck{{0, 1, 2}}; }
    // Reads into an existing deck and hands problems with items to the report. A missing list
    // leaves the deck empty and does not bring in the factory's values.
    static void ReadSkippingBadItems(const engine::Json& json, Deck& deck, SaveUtility::ReadReport& report) {
        SaveUtility::ReadListSkippingBadItems(json, "troop", deck.troop, report);
    }
};

// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// Deck.
void to_json(engine::Json& json, const Deck& deck) {
    json = engine::Json::object();
    json["troop"] = deck.troop;
}

class ValueFileTest : public ::testing::Test {
protected:
    // Must match the "troopData" name that the tests pass to ValueFile.
    std::string DeckPath() const { return world_.dataDir() + "/troopData.kalto"; }
    testing_support::TestWorld world_;
};

TEST_F(ValueFileTest, NoFileGivesTheFactoryRecordWrittenAtOnce) {
    ValueFile<Deck> deck("troopData", &Deck::New);
    EXPECT_EQ(deck.Get().troop, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ReadBytes(DeckPath()), R"({"troop":[0,1,2]})");

    deck.Set(Deck{{4, 0}});
    EXPECT_EQ(ReadBytes(DeckPath()), R"({"troop":[4,0]})");
    EXPECT_TRUE(world_.log().Lines().empty());
}

// Text that doesn't parse gets the same treatment as in the keyed store: kept as ".bad", one log
// line, then a fresh record in its place.
TEST_F(ValueFileTest, AnUnparsableFileIsReplacedByTheFactoryRecord) {
    WriteBytes(DeckPath(), "{troop:");
    ValueFile<Deck> deck("troopData", &Deck::New);

    EXPECT_EQ(deck.Get().troop, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ReadBytes(DeckPath()), R"({"troop":[0,1,2]})");
    EXPECT_EQ(ReadBytes(DeckPath() + ".bad"), "{troop:");
    EXPECT_EQ(world_.log().CountContaining("LoadFromDisk errored out: " + DeckPath()), 1);
    EXPECT_EQ(world_.log().Lines().size(), 1u);
}

TEST_F(ValueFileTest, AReadableFileIsKeptAndRewrittenOnceAtFirstAccess) {
    struct Case {
        const char* onDisk;
        std::vector<int> expected;
        const char* rewritten;
    };
    const Case cases[] = {
        {"{ \"troop\" : [ 3, 1 ] }", {3, 1}, R"({"troop":[3,1]})"},
        {"\xEF\xBB\xBF{\"troop\":[2]}", {2}, R"({"troop":[2]})"},
        {R"({"troop":[]})", {}, R"({"troop":[]})"},
        {"{}", {}, R"({"troop":[]})"},  // parses, so no defaults: the list just reads empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk);
        WriteBytes(DeckPath(), c.onDisk);
        // With true as third argument the constructor loads at once. That is why the loaded flag
        // and the rewritten bytes are checked before the first Get.
        ValueFile<Deck> deck("troopData", &Deck::New, true);
        EXPECT_TRUE(deck.loaded());
        EXPECT_EQ(ReadBytes(DeckPath()), c.rewritten);
        EXPECT_EQ(deck.Get().troop, c.expected);
    }
    EXPECT_TRUE(world_.log().Lines().empty());
}

TEST_F(ValueFileTest, WithoutAFactoryAFailedLoadStartsFromTheEmptyRecord) {
    // Valid JSON, but the list is a string. This fails the whole load, and without a factory the
    // record starts out empty.
    WriteBytes(DeckPath(), R"({"troop":"three"})");
    ValueFile<Deck> deck("troopData");
    EXPECT_TRUE(deck.Get().troop.empty());
    EXPECT_EQ(ReadBytes(DeckPath()), R"({"troop":[]})");
    // A type error names the file too.
    EXPECT_EQ(world_.log().CountContaining("LoadFromDisk errored out: " + DeckPath() + ": "), 1);
}

TEST_F(ValueFileTest, SaveToDiskAsTheFirstAccessKeepsTheSavedRecord) {
    WriteBytes(DeckPath(), R"({"troop":[5,6]})");
    ValueFile<Deck> deck("troopData", &Deck::New);
    // Saving first has to load first. Otherwise the factory's 0, 1, 2 would overwrite the saved 5,
    // 6.
    deck.SaveToDisk();
    EXPECT_EQ(ReadBytes(DeckPath()), R"({"troop":[5,6]})");
}

}  // namespace
}  // namespace game
