/*
 * Draws and measures text by turning runs into positioned lines. Draw and Arrange both begin with
 * Place, which picks a font size, splits the runs into words, spaces, sprites and breaks, measures
 * them and wraps them, so what Arrange reports matches what Draw paints. Widths stay in pixels of
 * the rendered font until the placement's factors map them to the screen, where y grows upward and
 * lines step down from the top. Fonts open on first use and stay open until destruction, while
 * rendered words sit in a cache that EndFrame trims by age.
 */
#include "engine/platform/sdl/renderer/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/platform/sdl/renderer/Painter.h"
#include "engine/platform/sdl/renderer/SpriteLibrary.h"

namespace engine {

namespace {

constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int MIN_PIXEL_SIZE = 2;
constexpr int MAX_PIXEL_SIZE = 512;
// Words unused for this many frames are let go once the cache is large: in words, or in the
// bytes of their pixels (a few large words weigh as much as many small ones).
constexpr long long WORD_KEEP_FRAMES = 120;
constexpr size_t WORD_CACHE_SOFT_LIMIT = 512;
constexpr size_t WORD_CACHE_SOFT_BYTES = size_t(4) << 20;

// Both the adding and the removing of a cached word count its bytes here, which keeps wordBytes_
// in balance. A 100 by 40 image counts 16000 bytes, and one with neither pixels nor texture counts
// none.
size_t PixelBytes(const SpriteImage& image) {
    return image.pixels || image.texture ? size_t(image.width) * size_t(image.height) * 4 : 0;
}
constexpr float SPRITE_HEIGHT_OF_LINE = 0.9f;

// Text is rendered at a few sizes and scaled to the asked one, so text that grows or shrinks
// smoothly (a world-space label as the camera moves) doesn't open a font per pixel size.
int RenderedSize(float requested) {
    const int exact = std::max(MIN_PIXEL_SIZE, int(std::lround(requested)));
    // Steps widen with size: every pixel up to 24, then multiples of 2, 4 and 8. Adding half a
    // step before the integer division rounds to the nearest multiple, so 101 becomes (101 + 2) /
    // 4 * 4 = 100 and 31 becomes 32.
    const int step = exact <= 24 ? 1 : exact <= 64 ? 2 : exact <= 160 ? 4 : 8;
    return std::max(MIN_PIXEL_SIZE, (exact + step / 2) / step * step);
}

}  // namespace

std::string TextRenderer::DefaultFontPath() {
    // A variable that is set but empty counts as unset.
    if (const char* configured = std::getenv("VOLLEY_FONT"); configured && *configured) return configured;
    return DEFAULT_FONT;
}

// Each early return leaves fontPath_ empty, which is the sign for "no text": HasFont gives false,
// Font gives null and Place refuses to lay anything out.
TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text can't be drawn: SDL_ttf didn't start: ") + TTF_GetError());
            return;
        }
        // Set only when SDL_ttf was started here, so the destructor doesn't shut it down under
        // other code that had it running already.
        ownsTtf_ = true;
    }
    const std::string path = DefaultFontPath();
    if (!File::Exists(path)) {
        Log::Error("Text can't be drawn: no font at " + path +
                   " (install fonts-dejavu-core or set VOLLEY_FONT)");
        return;
    }
    fontPath_ = path;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, word] : words_) {
        word.image.Release();
    }
    // Fonts have to be closed before TTF_Quit, which takes down the library they belong to.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ownsTtf_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    if (fontPath_.empty()) return nullptr;
    // The sign carries the style, so 24 and -24 are the regular and bold fonts of one size. Sizes
    // are at least MIN_PIXEL_SIZE, so the two never meet at zero.
    const int key = bold ? -pixelSize : pixelSize;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        Log::Error("Font " + fontPath_ + " couldn't be opened: " + TTF_GetError());
        // Clearing the path turns text off for every size from here on: the check at the top
        // returns null before the cache is looked at, and the error isn't logged again each frame.
        fontPath_.clear();
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

// Works byte by byte, which suits UTF-8 because the bytes of a multi-byte character never equal an
// ASCII separator. "Hi\tyou\r\n" gives the word "Hi", a space, the word "you" and a line break. A
// word that continues from one text run into the next comes out as two neighbouring Word runs,
// which StartsWord and WordWidth treat as one.
std::vector<TextRenderer::Run> TextRenderer::Split(const std::vector<TextRun>& runs) {
    std::vector<Run> result;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::Sprite) {
            result.push_back({Run::Kind::Sprite, run.spriteName});
            continue;
        }
        std::string word;
        auto flushWord = [&] {
            if (!word.empty()) result.push_back({Run::Kind::Word, word});
            word.clear();
        };
        for (char c : run.text) {
            if (c == '\n') {
                flushWord();
                result.push_back({Run::Kind::LineBreak, ""});
            } else if (c == ' ' || c == '\t') {
                flushWord();
                result.push_back({Run::Kind::Space, " "});
            } else if (c != '\r') {
                word.push_back(c);
            }
        }
        flushWord();
    }
    return result;
}

float TextRenderer::RunWidth(SpriteLibrary& sprites, const Run& run, int pixelSize, bool bold) {
    switch (run.kind) {
        case Run::Kind::Sprite: {
            TTF_Font* font = Font(pixelSize, false);
            const float height =
                font ? float(TTF_FontHeight(font)) * SPRITE_HEIGHT_OF_LINE : float(pixelSize);
            const SpriteImage& image = sprites.Get(run.text);
            // The sprite keeps its proportions at 0.9 of the font's height: with a font 40 high, a
            // 64 by 32 image is 36 high and 72 wide. The lower bound of 1 avoids dividing by a
            // zero height.
            return height * float(image.width) / float(std::max(1, image.height));
        }
        case Run::Kind::Word:
        case Run::Kind::Space: {
            TTF_Font* font = Font(pixelSize, bold);
            int width = 0, height = 0;
            if (font) TTF_SizeUTF8(font, run.text.c_str(), &width, &height);
            return float(width);
        }
        case Run::Kind::LineBreak:
            return 0.0f;
    }
    return 0.0f;
}

void TextRenderer::Measure(SpriteLibrary& sprites, std::vector<Run>& runs, int pixelSize, bool bold) {
    for (Run& run : runs) run.width = RunWidth(sprites, run, pixelSize, bold);
}

bool TextRenderer::InWord(const Run& run) {
    return run.kind == Run::Kind::Word || run.kind == Run::Kind::Sprite;
}

bool TextRenderer::StartsWord(const std::vector<Run>& runs, size_t index) {
    // A run starts a word only if nothing joined to it comes before, so in word, sprite, space,
    // word the indices 0 and 3 are starts.
    return InWord(runs[index]) && (index == 0 || !InWord(runs[index - 1]));
}

float TextRenderer::WordWidth(const std::vector<Run>& runs, size_t index) {
    float width = 0.0f;
    // Sums up to the next space, line break or end, so the index should be one that StartsWord
    // accepts; a later one gives only the rest of the word.
    for (size_t i = index; i < runs.size() && InWord(runs[i]); ++i) width += runs[i].width;
    return width;
}

std::vector<TextRenderer::Line> TextRenderer::Layout(const std::vector<Run>& runs, float maxWidth) {
    // Starting with one line keeps back() valid, and lets Place subtract 1 from the line count
    // without wrapping below zero. Consecutive breaks leave empty lines that still take up height.
    std::vector<Line> lines(1);
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        if (run.kind == Run::Kind::LineBreak) {
            lines.emplace_back();
            continue;
        }
        // A word, with the sprites joined to it, breaks onto a new line whole or not at all.
        if (maxWidth > 0.0f && StartsWord(runs, i) && !lines.back().runs.empty() &&
            lines.back().width + WordWidth(runs, i) > maxWidth + 0.5f) {
            lines.emplace_back();
        }
        // Spaces never cause a break, so they may run past the limit. With a limit of 100, a 60
        // wide word and a 10 wide space make 70; a 40 wide word would reach 110 and moves to the
        // next line, and the trimming below brings the first line back to 60.
        lines.back().width += run.width;
        lines.back().runs.push_back(run);
    }
    // Trailing spaces don't count for alignment.
    for (Line& line : lines) {
        while (!line.runs.empty() && line.runs.back().kind == Run::Kind::Space) {
            line.width -= line.runs.back().width;
            line.runs.pop_back();
        }
    }
    return lines;
}
const TextRenderer::Word* TextRenderer::RenderedWord(const std::string& text, int pixelSize, bool bold) {
    // The key joins signed size and text, such as "-24|Hi" for bold, so each size and style has
    // its own image.
    std::string key = std::to_string(bold ? -pixelSize : pixelSize);
    key.push_back('|');
    key += text;
    if (auto it = words_.find(key); it != words_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    Word word;
    word.lastUsed = frame_;
    // Rendered in white so that one image serves every text colour by tinting. If rendering fails
    // the word is cached all the same, which stops a new attempt on each draw; Draw checks for a
    // texture or pixels before painting.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        SpriteImage::Make(renderer_, surface, word.image);
        SDL_FreeSurface(surface);
    }
    wordBytes_ += PixelBytes(word.image);
    // Elements of an unordered_map don't move when others are added, so the pointer holds until
    // EndFrame erases the word.
    return &words_.emplace(std::move(key), word).first->second;
}

bool TextRenderer::Place(SpriteLibrary& sprites, const std::vector<TextRun>& runs, const Rect& rect,
                         const TextStyle& style, Placement& placement) {
    const float requested = std::min(style.fontSize, float(MAX_PIXEL_SIZE));
    // Written as negated comparisons so that a NaN size or width scale is turned away too.
    if (!(requested >= float(MIN_PIXEL_SIZE)) || !(style.widthScale > 0.0f) || runs.empty() ||
        style.color.a <= 0.0f)
        return false;
    placement.size = RenderedSize(requested);
    TTF_Font* font = Font(placement.size, style.bold);
    if (!font) return false;
    // Makes up for the rounded size: 101 asked and 100 rendered gives 1.01.
    placement.k = requested / float(placement.size);

    std::vector<Run> split = Split(runs);
    Measure(sprites, split, placement.size, style.bold);
    float maxWidth = 0.0f;
    if (style.wordWrap && rect.width > 0.0f) {
        // Brings the limit into rendered pixels, the unit of the run widths. A 300 wide rectangle
        // with a width scale of 2 and k of 1 wraps at 150, just as the unstretched text would.
        maxWidth = rect.width / (placement.k * style.widthScale);
        float widest = 0.0f;
        for (size_t i = 0; i < split.size(); ++i) {
            if (StartsWord(split, i)) widest = std::max(widest, WordWidth(split, i));
        }
        // A word wider than the rectangle shrinks the text rather than being split.
        if (widest > maxWidth) {
            // Only the scale changes, so nothing is measured again. If the widest word is 200 and
            // the limit 150, k shrinks by 0.75 and the limit becomes 200, which still covers 150
            // on screen.
            placement.k *= maxWidth / widest;
            maxWidth = widest;
        }
    }
    placement.lines = Layout(split, maxWidth);
    // Has to follow the shrinking above, since this and the heights below use the final k.
    placement.across = placement.k * style.widthScale;
    placement.fontHeight = float(TTF_FontHeight(font)) * placement.k;
    placement.lineHeight = float(TTF_FontLineSkip(font)) * placement.k * style.lineSpacing;
    // The last line adds its font height instead of a full line step: three lines with a step of
    // 20 and a font height of 18 take 58.
    const float totalHeight = placement.lineHeight * float(placement.lines.size() - 1) + placement.fontHeight;
    // The fraction shares out the spare height. In a rectangle 100 high, 58 of text at a fraction
    // of 0.5 starts 21 below the upper edge; text taller than the rectangle makes the spare height
    // negative and spills out by the same share.
    placement.top = rect.YMax() - (rect.height - totalHeight) * VerticalFractionFromTop(style.alignment);
    return true;
}

void TextRenderer::Draw(Painter& painter, SpriteLibrary& sprites, const std::vector<TextRun>& runs,
                        const Rect& rect, const TextStyle& style) {
    Placement placed;
    if (!Place(sprites, runs, rect, style, placed)) return;
    // Inline sprites keep their own colours, faded with the text.
    const Color spriteTint{1.0f, 1.0f, 1.0f, style.color.a};
    const float horizontal = HorizontalFraction(style.alignment);
    float lineTop = placed.top;
    for (const Line& line : placed.lines) {
        float x = placed.Left(rect, line, horizontal);
        for (const Run& run : line.runs) {
            const float width = run.width * placed.across;
            if (run.kind == Run::Kind::Word) {
                if (const Word* word = RenderedWord(run.text, placed.size, style.bold);
                    word && (word->image.texture || word->image.pixels)) {
                    const float height = float(word->image.height) * placed.k;
                    painter.DrawImage(word->image, {},
                                      {x, lineTop - height, float(word->image.width) * placed.across, height},
                                      style.color);
                }
            } else if (run.kind == Run::Kind::Sprite) {
                const SpriteImage& image = sprites.Get(run.text);
                const float height = placed.fontHeight * SPRITE_HEIGHT_OF_LINE;
                // Centres the sprite in the font's height: 18 in 20 leaves 1 below and 1 above.
                const float bottom = lineTop - placed.fontHeight + (placed.fontHeight - height) * 0.5f;
                painter.DrawImage(image, {}, {x, bottom, width, height}, spriteTint);
            }
            // Advances by the measured width whatever was painted, so spaces and words without an
            // image still keep their room.
            x += width;
        }
        lineTop -= placed.lineHeight;
    }
}

TextLayout TextRenderer::Arrange(SpriteLibrary& sprites, const std::vector<TextRun>& runs, const Rect& rect,
                                 const TextStyle& style) {
    TextLayout layout;
    Placement placed;
    if (!Place(sprites, runs, rect, style, placed)) return layout;
    layout.fontSize = float(placed.size) * placed.k;
    const float horizontal = HorizontalFraction(style.alignment);
    float lineTop = placed.top;
    for (const Line& line : placed.lines) {
        TextLayout::Line& shown = layout.lines.emplace_back();
        for (size_t i = 0; i < line.runs.size(); ++i) {
            const Run& run = line.runs[i];
            if (!InWord(run)) continue;
            // Layout never parts joined runs, so the first one on a line always starts a word and
            // back() below has an entry to extend.
            if (StartsWord(line.runs, i)) shown.words.emplace_back();
            shown.words.back() += run.kind == Run::Kind::Sprite ? "<sprite " + run.text + ">" : run.text;
        }
        shown.bounds = {placed.Left(rect, line, horizontal), lineTop - placed.fontHeight,
                        line.width * placed.across, placed.fontHeight};
        // The first line sets the box outright, which keeps the default Rect out of the union.
        layout.bounds = layout.lines.size() == 1
                            ? shown.bounds
                            : Rect::MinMaxRect(std::min(layout.bounds.XMin(), shown.bounds.XMin()),
                                               std::min(layout.bounds.YMin(), shown.bounds.YMin()),
                                               std::max(layout.bounds.XMax(), shown.bounds.XMax()),
                                               std::max(layout.bounds.YMax(), shown.bounds.YMax()));
        lineTop -= placed.lineHeight;
    }
    return layout;
}

void TextRenderer::EndFrame() {
    ++frame_;
    // Under both limits nothing is dropped, however old. Above either one, only age decides, so a
    // cache full of recent words may stay over the limit.
    if (words_.size() <= WORD_CACHE_SOFT_LIMIT && wordBytes_ <= WORD_CACHE_SOFT_BYTES) return;
    for (auto it = words_.begin(); it != words_.end();) {
        // A word last used at frame 10 goes when the counter reaches 131, the first difference
        // above 120.
        if (frame_ - it->second.lastUsed > WORD_KEEP_FRAMES) {
            // Subtracted before Release, while the image still describes the pixels that were
            // counted.
            wordBytes_ -= PixelBytes(it->second.image);
            it->second.image.Release();
            it = words_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
