/*
 * Checks two JSON parsers and the writer. ParseJson is the plain parser, and ParseSavedJson has to
 * agree with it on good text and fail on broken syntax, but marks a value it can't hold as
 * discarded instead of failing the whole text. Both leave the output alone on failure and give a
 * one-line reason. DumpJson must keep member order, which the tests also use to compare the two
 * parsers.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonTest, ParsesWithOrWithoutByteOrderMark) {
    for (std::string text : {std::string(R"({"a":1})"), std::string("\xEF\xBB\xBF{\"a\":1}")}) {
        Json value;
        // Starts non-empty to show that a successful parse clears an earlier error.
        std::string error = "stale";
        ASSERT_TRUE(ParseJson(text, value, error)) << error;
        EXPECT_EQ(value["a"], 1);
        EXPECT_EQ(error, "");
    }
}

TEST(JsonTest, BadTextFailsWithReasonAndLeavesOutputAlone) {
    // A byte order mark with nothing after it still counts as empty text, and a complete value
    // followed by more text is an error.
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

TEST(JsonTest, SavedJsonReadsWhatTheLibraryReads) {
    // The number limits matter here: 18446744073709551615 is the largest unsigned 64-bit integer,
    // one more no longer fits and becomes a floating-point number, and -9223372036854775808 is the
    // lowest signed one.
    const char* texts[] = {
        R"({"items":[{"left":"Gold","right":120},{"left":"Gems","right":-3}]})",
        " { \"a\" : [ 1 , 2.5 , -0 , 1e2 , -1E-2 , true , false , null ] }\n",
        R"({"big":18446744073709551615,"bigger":18446744073709551616,"low":-9223372036854775808})",
        R"({"text":"tab\t quote\" slash\/ back\\ \u00e9 \ud83d\ude00 Zoë ✓","empty":""})",
        R"({"a":1,"b":2,"a":3})",  // a repeated name keeps its place and takes the later value
        R"([[],{},[[[]]],"x",0])",
        "\xEF\xBB\xBF{\"bom\":1}",
        "7",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Json expected, actual;
        std::string error;
        ASSERT_TRUE(ParseJson(text, expected, error)) << error;
        ASSERT_TRUE(ParseSavedJson(text, actual, error)) << error;
        EXPECT_EQ(actual, expected);
        // Equality alone would accept 1 in place of 1.0, so the written text is compared too.
        EXPECT_EQ(DumpJson(actual), DumpJson(expected));  // same order, same number kinds
        EXPECT_FALSE(HoldsDiscardedValue(actual));
    }
}

TEST(JsonTest, SavedJsonFailsOnBrokenSyntaxLikeTheLibrary) {
    // The brackets balance, so depth alone makes this text fail: it nests one level past the
    // limit.
    const std::string deep =
        std::string(MAX_SAVED_JSON_DEPTH + 1, '[') + std::string(MAX_SAVED_JSON_DEPTH + 1, ']');
    const std::string bad[] = {"",
                               "{",
                               "{\"a\":}",
                               "not json",
                               "{\"a\":1} trailing",
                               "\xEF\xBB\xBF",
                               "[1,2,]",
                               "{\"a\" 1}",
                               "[01]",
                               "[1.]",
                               "[.5]",
                               "[1e]",
                               "[-]",
                               "[\"\\x\"]",
                               "[\"\\u12\"]",
                               "[\"raw\ttab\"]",
                               "[\"open",
                               "{\"a\":1,}",
                               "[tru]",
                               deep};
    for (const std::string& text : bad) {
        // Shortened because the deeply nested text would flood the failure output.
        SCOPED_TRACE(text.substr(0, 40));
        Json value = {{"kept", true}};
        std::string error;
        EXPECT_FALSE(ParseSavedJson(text, value, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(value, (Json{{"kept", true}}));
    }
    std::string error;
    Json value;
    // Lines and columns count from 1. On the second line two spaces, "a" in quotes, the colon and
    // a space fill columns 1 to 7, which puts the question mark in column 8.
    EXPECT_FALSE(ParseSavedJson("{\n  \"a\": ?}", value, error));
    EXPECT_EQ(error, "syntax error at line 2, column 8: unexpected character");
}

TEST(JsonTest, SavedJsonDiscardsOnlyTheValuesItCantHold) {
    const std::string text =
        "{\"huge\":1e400,\"tiny\":1e-400,\"bad\":\"a\xFF\",\"lone\":\"\\ud800\","
        "\"overlong\":\"\xC0\xAF\",\"surrogate\":\"\xED\xA0\x80\",\"n\xFFme\":1,"
        "\"list\":[1,-1e999,3],\"fine\":\"ok\"}";
    Json value;
    std::string error;
    ASSERT_TRUE(ParseSavedJson(text, value, error)) << error;
    // The last name had an invalid byte, which is replaced by U+FFFD. Its value 1 is fine by
    // itself but is discarded with the damaged name.
    for (const char* name : {"huge", "bad", "lone", "overlong", "surrogate", "n\xEF\xBF\xBDme"}) {
        ASSERT_TRUE(value.contains(name)) << name;
        EXPECT_TRUE(value[name].is_discarded()) << name;
    }
    // Underflow is not a loss of the value: 1e-400 is kept as zero.
    EXPECT_EQ(value["tiny"], 0.0);
    EXPECT_EQ(value["list"][0], 1);
    // A discarded element keeps its slot, so the 3 after it stays at index 2.
    EXPECT_TRUE(value["list"][1].is_discarded());
    EXPECT_EQ(value["list"][2], 3);
    EXPECT_EQ(value["fine"], "ok");
    // The search goes into nested values but not outside the value it is given.
    EXPECT_TRUE(HoldsDiscardedValue(value));
    EXPECT_FALSE(HoldsDiscardedValue(value["fine"]));
}

TEST(JsonTest, SavedJsonKeepsTheOrderOfALargeObject) {
    std::string text = "{";
    // Names run down from k4999 to k0 while values run up from 0, so sorting by name would be
    // noticed. The repeated k4999 replaces the value 0 with -1 and leaves the count at 5000.
    for (int i = 0; i < 5000; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(4999 - i) + "\":" + std::to_string(i);
    text += ",\"k4999\":-1}";  // repeated: keeps the first place
    Json value;
    std::string error;
    ASSERT_TRUE(ParseSavedJson(text, value, error)) << error;
    ASSERT_EQ(value.size(), 5000u);
    EXPECT_EQ(value.begin().key(), "k4999");
    EXPECT_EQ(value.begin().value(), -1);
    EXPECT_EQ((--value.end()).key(), "k0");
}

TEST(JsonTest, DumpIsCompactKeepsMemberOrderAndWritesUtf8WithoutBom) {
    Json value;
    // Added before "apple" so that alphabetical output would differ from insertion order.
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
    // The library's default dump throws on invalid UTF-8, so DumpJson has to handle such bytes
    // another way. The test leaves open what stands in for the bad byte.
    EXPECT_NO_THROW(text = DumpJson(value));
    EXPECT_TRUE(text.starts_with("\"bad "));
}

}  // namespace
}  // namespace engine
