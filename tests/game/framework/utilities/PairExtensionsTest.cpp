/*
 * Checks the pair type's conversion to and from JSON, and the helpers that turn lists of pairs
 * into dictionaries or search them, for both vectors and arrays.
 */
#include "game/framework/utilities/PairExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/framework/utilities/JsonRead.h"

namespace game {
namespace {

using StringInt = Pair<std::string, int>;

TEST(PairExtensionsTest, DictionariesTakeTheLaterPairAndFindsTakeTheFirst) {
    const std::vector<StringInt> list{{"a", 1}, {"a", 2}, {"b", 1}};
    const std::array<StringInt, 3> array{StringInt{"a", 1}, StringInt{"a", 2}, StringInt{"b", 1}};

    EXPECT_EQ(PairExtensions::ConvertToDict(list).at("a"), 2);
    EXPECT_EQ(PairExtensions::ConvertToDict(array).size(), 2u);
    // Keyed by the right value, 1 belongs first to "a" and then to "b", so the later "b" wins.
    EXPECT_EQ(PairExtensions::ConvertToDictReverse(list).at(1), "b");
    EXPECT_EQ(PairExtensions::ConvertToDictReverse(array).at(2), "a");

    EXPECT_EQ(PairExtensions::FindRight(list, "a"), 1);
    // A search without a match returns the default of the type, here 0, so callers can't tell it
    // from a stored 0.
    EXPECT_EQ(PairExtensions::FindRight(array, "z"), 0);
    EXPECT_EQ(PairExtensions::FindLeft(list, 1), "a");
    EXPECT_EQ(PairExtensions::FindLeft(array, 5), "");
}

TEST(PairTest, RoundTripsThroughJsonAsLeftThenRightAndNeedsBoth) {
    const StringInt pair{"Gold", 12};
    EXPECT_EQ(engine::DumpJson(engine::Json(pair)), R"({"left":"Gold","right":12})");
    StringInt read;
    std::string why;
    // Reading goes by member name, so the swapped order is accepted.
    ASSERT_TRUE(ReadJsonValue(engine::Json::parse(R"({"right":3,"left":"Gems"})"), read, why)) << why;
    EXPECT_EQ(read, (StringInt{"Gems", 3}));

    EXPECT_FALSE(ReadJsonValue(engine::Json::parse(R"({"left":"Gems"})"), read, why));
    EXPECT_EQ(why, R"(it has no "right")");
    // For a bad member the reason starts with the member's name, then says what is wrong with its
    // value.
    EXPECT_FALSE(ReadJsonValue(engine::Json::parse(R"({"left":null,"right":3})"), read, why));
    EXPECT_EQ(why, R"("left": it is JSON null, not text)");
}

}  // namespace
}  // namespace game
