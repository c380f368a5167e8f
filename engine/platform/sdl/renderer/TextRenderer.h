#pragma once
// Text through SDL_ttf: lays out text runs inside a screen rectangle (alignment, word wrapping,
// line breaks) and draws them, inline sprite runs as that sprite at the height of the text.
// Lines break only between words (a word joined to an inline sprite stays with it); a word
// wider than the rectangle shrinks the whole text until it fits, so no word is ever split.
// Text stretched on one axis (`widthScale`) keeps the lines it has unstretched.
// Words are rendered once per size and style and kept while they are in use.
//
// The font is $VOLLEY_FONT, else DejaVu Sans from fonts-dejavu-core.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/platform/sdl/renderer/SpriteImage.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextElements.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Painter;
class SpriteLibrary;

struct TextStyle {
    float fontSize = 36.0f;  // pixels on screen
    Color color = Color::WHITE;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool bold = false;
    float lineSpacing = 1.0f;  // times the font's line height
    // How much wider than its font size the text shows (its rectangle scaled on one axis): the
    // lines break as they would at 1 and are drawn stretched across by this much.
    float widthScale = 1.0f;
};

// Where Draw puts a text's lines on screen.
struct TextLayout {
    struct Line {
        std::vector<std::string> words;  // words, and inline sprites as "<sprite name>"
        Rect bounds;
    };
    std::vector<Line> lines;
    float fontSize = 0.0f;  // pixels on screen, after a word too wide shrank it
    Rect bounds;            // the box of every line, a font's line high each
};

class TextRenderer {
public:
    // `renderer` null: words keep their pixels alone, for a painter that draws them itself.
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFont() const { return !fontPath_.empty(); }
    static std::string DefaultFontPath();

    void Draw(Painter& painter, SpriteLibrary& sprites, const std::vector<TextRun>& runs, const Rect& rect,
              const TextStyle& style);
    // The layout Draw would draw, without drawing; empty when nothing would be drawn.
    TextLayout Arrange(SpriteLibrary& sprites, const std::vector<TextRun>& runs, const Rect& rect,
                       const TextStyle& style);

    // Drops words not drawn for a while; call once per frame.
    void EndFrame();
    size_t cachedWords() const { return words_.size(); }
    size_t cachedWordBytes() const { return wordBytes_; }

private:
    struct Run {
        enum class Kind { Word, Space, Sprite, LineBreak } kind = Kind::Word;
        std::string text;  // the word, or the sprite name
        float width = 0.0f;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0.0f;
    };
    struct Word {
        SpriteImage image;  // white; drawn tinted with the text's colour
        long long lastUsed = 0;
    };
    // A layout in the rendered font's pixels, and how it maps onto the screen.
    struct Placement {
        std::vector<Line> lines;
        int size = 0;         // the rendered font's pixel size
        float k = 1.0f;       // screen pixels per rendered pixel, upward
        float across = 1.0f;  // screen pixels per rendered pixel, across
        float fontHeight = 0.0f;
        float lineHeight = 0.0f;
        float top = 0.0f;  // of the first line, on screen
        float Left(const Rect& rect, const Line& line, float horizontal) const {
            return rect.x + (rect.width - line.width * across) * horizontal;
        }
    };

    TTF_Font* Font(int pixelSize, bool bold);
    static std::vector<Run> Split(const std::vector<TextRun>& runs);
    // Words and the inline sprites joined to them never break apart.
    static bool InWord(const Run& run);
    static bool StartsWord(const std::vector<Run>& runs, size_t index);
    static float WordWidth(const std::vector<Run>& runs, size_t index);
    // Runs with their widths at that size.
    void Measure(SpriteLibrary& sprites, std::vector<Run>& runs, int pixelSize, bool bold);
    // Lines of measured runs, broken before a word that would pass `maxWidth` (0: no breaks).
    static std::vector<Line> Layout(const std::vector<Run>& runs, float maxWidth);
    // False when there is nothing to draw.
    bool Place(SpriteLibrary& sprites, const std::vector<TextRun>& runs, const Rect& rect,
               const TextStyle& style, Placement& placement);
    float RunWidth(SpriteLibrary& sprites, const Run& run, int pixelSize, bool bold);
    const Word* RenderedWord(const std::string& text, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ownsTtf_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;  // key: pixel size, negative for bold
    std::unordered_map<std::string, Word> words_;
    size_t wordBytes_ = 0;  // of the words' pixels
    long long frame_ = 0;
};

}  // namespace engine
