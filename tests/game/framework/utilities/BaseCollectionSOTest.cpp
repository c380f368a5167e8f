/*
 * Checks an asset collection that is read by index or by name. Index lookups go to the list
 * itself, while name lookups go through a cache built on the first one, so the order of edits,
 * lookups and OnValidate decides what a name finds. The simulated world captures the log, which
 * lets the tests count the lines a miss or an empty entry writes.
 */
#include "game/framework/utilities/BaseCollectionSO.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestWorld.h"

namespace game {
namespace {

struct Item {
    std::string name;
};

class ItemCollection : public BaseCollectionSO<Item> {};

class BaseCollectionSOTest : public ::testing::Test {
protected:
    BaseCollectionSOTest() {
        collection_.name = "Troops";
        collection_.assets = {&first_, &gem_, &second_};
    }
    testing_support::TestWorld world_;
    // Declared before the collection, so the items outlive the pointers it holds. Two share the
    // name "Gold", at indices 0 and 2, to show which one a name lookup returns.
    Item first_{"Gold"}, gem_{"Gem"}, second_{"Gold"};
    ItemCollection collection_;
};

TEST_F(BaseCollectionSOTest, LooksUpByIndexAndByNameWithTheLaterNameWinning) {
    EXPECT_EQ(collection_.GetCount(), 3);
    EXPECT_EQ(&collection_.GetAll(), &collection_.assets);
    EXPECT_EQ(collection_.GetByIndex(1), &gem_);
    EXPECT_EQ(collection_.GetByIndex(-1), nullptr);
    EXPECT_EQ(collection_.GetByIndex(3), nullptr);

    EXPECT_EQ(collection_.GetByName("Gold"), &second_);
    EXPECT_EQ(collection_.GetByName("Gem"), &gem_);
    EXPECT_TRUE(world_.log().Lines().empty());
}

TEST_F(BaseCollectionSOTest, AMissLogsOneErrorLineAndGivesNull) {
    EXPECT_EQ(collection_.GetByName("gold"), nullptr);  // names are case-sensitive
    // Asserted rather than expected, since the next lines read element 0.
    ASSERT_EQ(world_.log().Lines().size(), 1u);
    EXPECT_EQ(world_.log().Lines()[0].message, "Can't find asset named gold inside collection Troops!");
    EXPECT_EQ(world_.log().Lines()[0].type, engine::LogType::Error);
}

TEST_F(BaseCollectionSOTest, TheNameCacheIsBuiltOnceUntilTheListIsValidatedAgain) {
    ASSERT_EQ(collection_.GetByName("Gem"), &gem_);
    Item late{"Late"};
    // The lookup above has already built the cache, so this entry is in the list but not yet found
    // by name.
    collection_.assets.push_back(&late);
    EXPECT_EQ(collection_.GetByName("Late"), nullptr);

    collection_.OnValidate();
    EXPECT_EQ(collection_.GetByName("Late"), &late);
}

TEST_F(BaseCollectionSOTest, AnEmptyEntryIsLoggedAndSkippedByTheNameCache) {
    collection_.assets = {&gem_, nullptr, &first_};
    EXPECT_EQ(collection_.GetByName("Gold"), &first_);
    EXPECT_EQ(collection_.GetByName("Gem"), &gem_);
    EXPECT_EQ(world_.log().CountContaining("Collection Troops has an empty entry at index 1"), 1);
    // Two lookups, one line: the empty entry is reported when the cache is built, not per lookup.
    EXPECT_EQ(world_.log().Lines().size(), 1u);
}

}  // namespace
}  // namespace game
