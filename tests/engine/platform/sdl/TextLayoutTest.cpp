// The text layout's rules: lines break only between words, a word wider than the rectangle
// shrinks the text instead of splitting, and text stretched on one axis keeps its lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/renderer/SceneRenderer.h"
#include "engine/platform/sdl/renderer/TextRenderer.h"
#include "engine/ui/TextElements.h"

namespace {

using engine::TextLayout;
using Lines = std::vector<std::vector<std::string>>;

// Arranges text with the fonts and sprites of an offscreen renderer. Each test asserts IsReady
// first, because Arrange dereferences the scene renderer without a check.
class TextLayoutTest : public ::testing::Test {
protected:
    // Lays the text out in a rectangle of the given width, 200 high, at the origin. Nothing is
    // drawn, so the rectangle may be far larger than the renderer's 64 x 64 target.
    TextLayout Arrange(const std::string& text, float width, float fontSize, float widthScale = 1.0f,
                       bool wrap = true) {
        engine::TextStyle style;
        style.fontSize = fontSize;
        style.widthScale = widthScale;
        style.wordWrap = wrap;
        engine::SceneRenderer& scene = *renderer.sceneRenderer();
        return scene.text().Arrange(scene.sprites(), engine::ParseTextRuns(text), {0, 0, width, 200}, style);
    }
    // Keeps just the words of each line, so a whole layout compares with a nested list in one
    // check.
    static Lines WordsOf(const TextLayout& layout) {
        Lines lines;
        for (const TextLayout::Line& line : layout.lines) lines.push_back(line.words);
        return lines;
    }

    engine::OffscreenRenderer renderer{{64, 64}};
};

TEST_F(TextLayoutTest, LinesBreakOnlyBetweenWordsAndAWordTooWideShrinksTheText) {
    ASSERT_TRUE(renderer.IsReady());
    struct Case {
        const char* text;
        float width;
        Lines lines;
        bool shrinks;
    };
    // At size 64 "Your turn" fits in 820 but needs two lines in 200. "Opponent's" is wider than
    // 120 by itself, so the whole text shrinks and still breaks at the space. A newline breaks the
    // line even where there is room. A sprite with no space around it belongs to the word it
    // touches, and that word shrinks as one.
    const Case cases[] = {
        {"Your turn", 820, {{"Your", "turn"}}, false},
        {"Your turn", 200, {{"Your"}, {"turn"}}, false},
        {"Opponent's turn", 120, {{"Opponent's"}, {"turn"}}, true},
        {"Turn\n0/10", 820, {{"Turn"}, {"0/10"}}, false},
        {"ab<sprite name=icon_heart>cd ef", 150, {{"ab<sprite icon_heart>cd"}, {"ef"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = Arrange(c.text, c.width, 64);
        EXPECT_EQ(WordsOf(layout), c.lines);
        // Holds for every case, shrunk or not; the half pixel leaves room for rounding.
        EXPECT_LE(layout.bounds.width, c.width + 0.5f);
        if (c.shrinks) {
            EXPECT_LT(layout.fontSize, 64.0f);
        } else {
            EXPECT_FLOAT_EQ(layout.fontSize, 64.0f);
        }
    }
}

TEST_F(TextLayoutTest, WithoutWrappingAWordTooWideRunsPastAtItsSize) {
    ASSERT_TRUE(renderer.IsReady());
    // The same text and width as the shrinking case above, so the wrap flag alone makes the
    // difference.
    const TextLayout layout = Arrange("Opponent's turn", 120, 64, 1.0f, false);
    EXPECT_EQ(WordsOf(layout), (Lines{{"Opponent's", "turn"}}));
    EXPECT_FLOAT_EQ(layout.fontSize, 64.0f);
    EXPECT_GT(layout.bounds.width, 120.0f);
}

TEST_F(TextLayoutTest, TextStretchedAcrossKeepsTheLinesOfItsFullWidth) {
    ASSERT_TRUE(renderer.IsReady());
    const TextLayout full = Arrange("Opponent's turn", 820, 64);
    // The rectangle and the letters narrow by the same share: at 0.5 the rectangle is 410 wide and
    // the text is drawn at half its width, so it fits just as it did in 820. A layout that
    // measured the words unscaled would break or shrink them, most plainly at 0.01, where the
    // rectangle is only 8.2 wide.
    for (const float share : {1.1f, 0.5f, 0.1f, 0.01f}) {
        SCOPED_TRACE(share);
        const TextLayout squeezed = Arrange("Opponent's turn", 820 * share, 64, share);
        EXPECT_EQ(WordsOf(squeezed), WordsOf(full));
        EXPECT_FLOAT_EQ(squeezed.fontSize, 64.0f);
        EXPECT_NEAR(squeezed.bounds.width, full.bounds.width * share, 0.5f);
    }
}

}  // namespace
