#pragma once
// Text through SDL_ttf: lays out text runs inside a screen rectangle (alignment, word wrapping,
// line breaks) and draws them, inline sprite runs as that sprite at the height of the text.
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

    // Drops words not drawn for a while; call once per frame.
    void EndFrame();
    size_t cachedWords() const { return words_.size(); }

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

    TTF_Font* Font(int pixelSize, bool bold);
    static std::vector<Run> Split(const std::vector<TextRun>& runs);
    std::vector<Line> Layout(SpriteLibrary& sprites, const std::vector<Run>& runs, int pixelSize, bool bold,
                             float maxWidth);
    float RunWidth(SpriteLibrary& sprites, const Run& run, int pixelSize, bool bold);
    const Word* RenderedWord(const std::string& text, int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ownsTtf_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;  // key: pixel size, negative for bold
    std::unordered_map<std::string, Word> words_;
    long long frame_ = 0;
};

}  // namespace engine
