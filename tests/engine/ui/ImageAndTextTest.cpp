/*
 * Checks the meshes that images build and the way text is split into runs, counted and cleaned.
 * The image tests work on one 100 x 100 square, so a full mesh has an area of 10000 and a fill
 * amount translates directly into an expected area. Area shows how much is covered, while bounds
 * and single vertices show where. The text helpers need no scene and are tested on plain strings,
 * and one scene test then checks that a Text component counts by the same rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextElements.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

// The position {500, 500} does not enter the mesh, whose vertices are local. Sprites are
// registered by the tests that need them.
class ImageTest : public UiTestScene {
protected:
    // A 100 x 100 image centred on its pivot: local coordinates run from -50 to 50.
    Image& MakeSquare() {
        GameObject& canvas = MakeCanvas("Canvas");
        return *MakeImage("Image", canvas.transform(), {500, 500}, {100, 100}).GetComponent<Image>();
    }
};

TEST_F(ImageTest, FillAmountIsClampedToUnitRange) {
    Image& image = MakeSquare();
    // NaN has its own row because it fails every comparison, so a plain min/max clamp may let it
    // through. It has to come out as 0.
    const std::pair<float, float> cases[] = {
        {-1.0f, 0.0f}, {0.3f, 0.3f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (auto [given, expected] : cases) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected) << given;
    }
}

TEST_F(ImageTest, FilledMeshCoversTheFilledShareOfTheRect) {
    Image& image = MakeSquare();
    image.type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    // A linear fill covers its share of 10000. For radial fills, share and area agree only at
    // certain angles: 0.125 of a turn runs from an edge's middle to a corner, a triangle of 50 *
    // 50 / 2 = 1250, and 0.625 is five of those, 6250. Half of Radial90 cuts the square along its
    // diagonal.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.3f, 3000},
        {Image::FillMethod::Vertical, 1, 0.7f, 7000},
        // Radial fills sweep an angle; these amounts end on a corner or an edge's middle.
        {Image::FillMethod::Radial90, 0, 0.5f, 5000},
        {Image::FillMethod::Radial90, 2, 1.0f, 10000},
        {Image::FillMethod::Radial180, 2, 0.5f, 5000},
        {Image::FillMethod::Radial360, 0, 0.125f, 1250},
        {Image::FillMethod::Radial360, 0, 0.25f, 2500},
        {Image::FillMethod::Radial360, 3, 0.625f, 6250},
        {Image::FillMethod::Radial360, 1, 1.0f, 10000},
        {Image::FillMethod::Radial360, 0, 0.0f, 0},
    };
    // At these amounts the two directions are mirror images, so the same areas hold for both. The
    // test below tells them apart.
    for (bool clockwise : {true, false}) {
        for (const Case& c : cases) {
            image.fillMethod = c.method;
            image.fillOrigin = c.origin;
            image.fillClockwise = clockwise;
            image.SetFillAmount(c.amount);
            EXPECT_NEAR(image.BuildMesh().Area(), c.area, 0.5f)
                << "method " << int(c.method) << " amount " << c.amount << " clockwise " << clockwise;
        }
    }
}

TEST_F(ImageTest, FillsStartAtTheirOriginAndRunTheirWay) {
    Image& image = MakeSquare();
    image.type = Image::Type::Filled;
    // Rebuilds the mesh on each call, so it sees the settings of that moment. The start values lie
    // far outside the square, so an empty mesh would return a minimum above its maximum and fail
    // the comparison.
    auto bounds = [&] {
        Vector2 min(1e9f), max(-1e9f);
        for (const auto& v : image.BuildMesh().vertices) {
            min = glm::min(min, v.position);
            max = glm::max(max, v.position);
        }
        return std::pair{min, max};
    };

    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = int(Image::OriginHorizontal::Right);
    // Kept for the radial fills below, where a quarter means 90 degrees.
    image.SetFillAmount(0.25f);
    auto [min, max] = bounds();
    ExpectNear(min, {25, -50});
    ExpectNear(max, {50, 50});

    // A quarter of a clockwise fill from the bottom is the bottom-left quadrant.
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = int(Image::Origin360::Bottom);
    image.fillClockwise = true;
    std::tie(min, max) = bounds();
    ExpectNear(min, {-50, -50});
    ExpectNear(max, {0, 0});
    image.fillClockwise = false;
    std::tie(min, max) = bounds();
    // The other direction sweeps from the bottom towards the right and fills the bottom-right
    // quadrant.
    ExpectNear(min, {0, -50});
    ExpectNear(max, {50, 0});
}

TEST_F(ImageTest, SlicedMeshKeepsBordersAtSpritePixels) {
    // A 30 x 30 sprite with borders of 10 is cut into nine equal cells, so the uv cuts fall at
    // thirds.
    test.world().GetSystem<SpriteRegistry>().Register("Panel", {30, 30}, {10, 10, 10, 10});
    Image& image = MakeSquare();
    image.SetSprite("Panel");
    image.type = Image::Type::Sliced;

    UIMesh mesh = image.BuildMesh();
    // Nine cells of two triangles each, with three indices per triangle.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(mesh.Area(), 10000, 0.5f);
    // The bottom-left cell is 10 x 10 and maps to the sprite's bottom-left third.
    ExpectNear(mesh.vertices[2].position, {-40, -40});
    // The third vertex of the first cell is its inner corner: 10 in from -50 is -40 in the rect,
    // and 10 of 30 pixels is a third in the sprite.
    ExpectNear(mesh.vertices[2].uv, {1.0f / 3.0f, 1.0f / 3.0f});

    image.fillCenter = false;
    // Without the middle only the frame is left: borders of 10 on each side make the hole 80 x 80,
    // so 3600 remains.
    EXPECT_NEAR(image.BuildMesh().Area(), 10000 - 80 * 80, 0.5f);

    // Borders wider than the rect shrink to meet.
    RectOf(image.gameObject()).SetSizeDelta({10, 100});
    mesh = image.BuildMesh();
    EXPECT_NEAR(mesh.Area(), 1000, 0.5f);
}

TEST_F(ImageTest, UnknownSpriteWarnsOnceAndDrawsAPlainRect) {
    Image& image = MakeSquare();
    image.SetSprite("Missing");
    image.SetSprite("Missing");
    const UIMesh mesh = image.BuildMesh();
    // Setting the missing name twice and building the mesh still gives a single log line.
    EXPECT_EQ(test.log().CountContaining("Unknown sprite 'Missing'"), 1);
    EXPECT_NEAR(mesh.Area(), 10000, 0.5f);
    image.SetNativeSize();  // nothing to size to
    ExpectNear(RectOf(image.gameObject()).sizeDelta(), {100, 100});

    test.world().GetSystem<SpriteRegistry>().Register("Icon", {64, 32});
    image.SetSprite("Icon");
    image.SetNativeSize();
    ExpectNear(RectOf(image.gameObject()).sizeDelta(), {64, 32});
    image.preserveAspect = true;
    RectOf(image.gameObject()).SetSizeDelta({100, 100});
    // The 64 x 32 sprite is twice as wide as high, so inside 100 x 100 it fits as 100 x 50.
    EXPECT_NEAR(image.BuildMesh().Area(), 100 * 50, 0.5f);
}

TEST(TextElementsTest, SpriteTagsBecomeRuns) {
    using Kind = TextRun::Kind;
    EXPECT_EQ(ParseTextRuns("12 <sprite name=Gold>"),
              (std::vector<TextRun>{{Kind::Text, "12 ", ""}, {Kind::Sprite, "", "Gold"}}));
    // Quotes let a name contain spaces, and the unknown tint attribute is skipped. The next case
    // shows that the tag's case and spaces around the equals sign do not matter.
    EXPECT_EQ(
        ParseTextRuns("a<sprite name=\"Big Coin\" tint=1>b"),
        (std::vector<TextRun>{{Kind::Text, "a", ""}, {Kind::Sprite, "", "Big Coin"}, {Kind::Text, "b", ""}}));
    EXPECT_EQ(ParseTextRuns("<SPRITE  name = 'x'><sprite name=y>"),
              (std::vector<TextRun>{{Kind::Sprite, "", "x"}, {Kind::Sprite, "", "y"}}));
    // Anything else stays text as written.
    for (const char* literal : {"<sprite name=Gold", "<b>bold</b>", "<sprite=3>", "<sprite name=>", "a < b",
                                "<sprite name=a<sprite name=b>"}) {
        const auto runs = ParseTextRuns(literal);
        const std::string joined = runs.empty() ? "" : runs.front().text;
        // The one literal that holds a complete tag. The first opening never closes before the
        // next one starts, so it stays text and the scan picks up the second as a sprite.
        if (std::string(literal) == "<sprite name=a<sprite name=b>") {
            ASSERT_EQ(runs.size(), 2u);
            EXPECT_EQ(runs[0].text, "<sprite name=a");
            EXPECT_EQ(runs[1].spriteName, "b");
            continue;
        }
        ASSERT_EQ(runs.size(), 1u) << literal;
        EXPECT_EQ(joined, literal);
    }
    // With the second argument false, a well-formed tag is also left as text.
    EXPECT_EQ(ParseTextRuns("<sprite name=Gold>", false),
              (std::vector<TextRun>{{Kind::Text, "<sprite name=Gold>", ""}}));
}

TEST(TextElementsTest, ACharacterWithItsMarksIsOneElement) {
    // The count follows what a reader sees as one character, so bytes and code points are both the
    // wrong unit: the three people joined by zero-width joiners are five code points and one
    // element, and four flag letters make two flags. Malformed input still has a defined count, so
    // a limit can be applied to it.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"abc", 3},
        {"e\u0301", 1},                                     // acute accent
        {"e\u0301\u0323x", 2},                              // two marks on one base
        {"\u0301a", 2},                                     // a leading mark stands alone
        {"a\u0370", 2},                                     // a letter of its own
        {"a\u0483\u0489", 1},                               // marks outside the combining-diacritics blocks
        {"\u0915\u093F\u0915\u093F", 2},                    // Devanagari ki ki: vowel signs join
        {"\u0939\u093F\u0902\u0926\u0940", 2},              // hindi: sign and nasal join their consonant
        {"\u2764\uFE0F\u2764\uFE0F", 2},                    // variation selectors join their emoji
        {"\U0001F44D\U0001F3FD", 1},                        // a skin-tone modifier
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},  // joined by zero-width joiners
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 2},    // two flags, each a pair
        {"\r\n", 1},
        {"\xF0\x9F\x98\x80!", 2},         // a four-byte character counts once
        {"\xED\xA0\xBD\xED\xB8\x80", 1},  // a surrogate pair written as two halves
        {"\xFF", 1},                      // a malformed byte is one element
        {"Ana\xC3\xAF", 4},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(CountTextElements(std::string_view(text)), expected) << text;
}

TEST_F(ImageTest, TextCountsSpritesAndCharactersAsElements) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& label = GameObject::CreateWith<RectTransform>("Label", &canvas.transform());
    Text& text = label.AddComponent<Text>();
    text.text = "12 <sprite name=Gold>";
    // Three characters, counting the space, plus one for the sprite.
    EXPECT_EQ(text.TextElementCount(), 4);
    ASSERT_EQ(text.Runs().size(), 2u);
    EXPECT_EQ(text.Runs()[1].spriteName, "Gold");

    text.text = "Jose\u0301<sprite name=A><sprite name=B>";
    EXPECT_EQ(text.TextElementCount(), 6);
    text.richText = false;
    // With rich text off each tag is plain characters, 15 apiece, so 30 are added to the four of
    // the name. The e and its accent stay one.
    EXPECT_EQ(text.TextElementCount(), 4 + 30);
}

TEST(TextElementsTest, EditingHelpersWorkOnWholeElements) {
    // The kept prefix ends after the accent, not between it and the e. A count beyond the text
    // returns it whole, and zero returns nothing.
    EXPECT_EQ(KeepTextElements("abe\u0301cd", 3), "abe\u0301");
    EXPECT_EQ(KeepTextElements("ab", 5), "ab");
    EXPECT_EQ(KeepTextElements("ab", 0), "");
    EXPECT_EQ(KeepTextElements("\u0915\u093F\u0915\u093F", 1), "\u0915\u093F");
    EXPECT_EQ(KeepTextElements("\u2764\uFE0Fx", 1), "\u2764\uFE0F");
    EXPECT_EQ(RemoveLastTextElement("a\u0915\u093F"), "a");
    EXPECT_EQ(RemoveLastTextElement("abe\u0301"), "ab");
    EXPECT_EQ(RemoveLastTextElement(""), "");
    // The literal is split because a hex escape takes in as many hex digits as follow, and b is
    // one.
    EXPECT_EQ(SanitizeUtf8("a\xFF"
                           "b"),
              "a\uFFFDb");
    // With the second argument true, the newline and the 0x7F byte are dropped without a
    // replacement character.
    EXPECT_EQ(SanitizeUtf8("a\nb\x7F", true), "ab");
    // Two surrogate halves written as three bytes each become the one four-byte character they
    // stand for. A half without its partner, as in the next check, becomes one replacement
    // character.
    EXPECT_EQ(SanitizeUtf8("\xED\xA0\xBD\xED\xB8\x80"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(SanitizeUtf8("\xED\xA0\xBD"
                           "x"),
              "\uFFFDx");
    EXPECT_EQ(SanitizeUtf8("\xC0\xAF"), "\uFFFD\uFFFD");  // overlong
}

}  // namespace
