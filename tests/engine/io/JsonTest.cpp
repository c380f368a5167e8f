#include "engine/io/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonTest, ParsesWithOrWithoutByteOrderMark) {
    for (std::string text : {std::string(R"({"a":1})"), std::string("\xEF\xBB\xBF{\"a\":1}")}) {
        Json value;
        std::string error = "stale";
        ASSERT_TRUE(ParseJson(text, value, error)) << error;
        EXPECT_EQ(value["a"], 1);
        EXPECT_EQ(error, "");
    }
}

TEST(JsonTest, BadTextFailsWithReasonAndLeavesOutputAlone) {
    const char* bad[] = {"", "{", "{\"a\":}", "not json", "{\"a\":1} trailing", "\xEF\xBB\xBF", "[1,2,]"};
    for (const char* text : bad) {
        Json value = {{"kept", true}};
        std::string error;
        EXPECT_FALSE(ParseJson(text, value, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(value, (Json{{"kept", true}}));
    }
}

TEST(JsonTest, DumpIsCompactKeepsMemberOrderAndWritesUtf8WithoutBom) {
    Json value;
    value["zebra"] = 1;
    value["apple"] = {1.5, "two"};
    value["name"] = "Ünïcødé ✓";
    const std::string text = DumpJson(value);
    EXPECT_EQ(text, "{\"zebra\":1,\"apple\":[1.5,\"two\"],\"name\":\"Ünïcødé ✓\"}");
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));

    Json back;
    std::string error;
    ASSERT_TRUE(ParseJson(text, back, error));
    EXPECT_EQ(back, value);
    EXPECT_EQ(back.begin().key(), "zebra");

    EXPECT_EQ(DumpJson(Json{{"a", 1}}, true), "{\n  \"a\": 1\n}");
}

TEST(JsonTest, DumpOfInvalidUtf8DoesNotThrow) {
    Json value = std::string("bad \xFF byte");
    std::string text;
    EXPECT_NO_THROW(text = DumpJson(value));
    EXPECT_TRUE(text.starts_with("\"bad "));
}

}  // namespace
}  // namespace engine
