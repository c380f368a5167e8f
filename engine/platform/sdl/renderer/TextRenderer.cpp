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
// Words unused for this many frames are let go once the cache is large.
constexpr long long WORD_KEEP_FRAMES = 120;
constexpr size_t WORD_CACHE_SOFT_LIMIT = 512;
constexpr float SPRITE_HEIGHT_OF_LINE = 0.9f;

// Text is rendered at a few sizes and scaled to the asked one, so text that grows or shrinks
// smoothly (a world-space label as the camera moves) doesn't open a font per pixel size.
int RenderedSize(float requested) {
    const int exact = std::max(MIN_PIXEL_SIZE, int(std::lround(requested)));
    const int step = exact <= 24 ? 1 : exact <= 64 ? 2 : exact <= 160 ? 4 : 8;
    return std::max(MIN_PIXEL_SIZE, (exact + step / 2) / step * step);
}

}  // namespace

std::string TextRenderer::DefaultFontPath() {
    if (const char* configured = std::getenv("VOLLEY_FONT"); configured && *configured) return configured;
    return DEFAULT_FONT;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text can't be drawn: SDL_ttf didn't start: ") + TTF_GetError());
            return;
        }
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
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ownsTtf_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    if (fontPath_.empty()) return nullptr;
    const int key = bold ? -pixelSize : pixelSize;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        Log::Error("Font " + fontPath_ + " couldn't be opened: " + TTF_GetError());
        fontPath_.clear();
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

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

std::vector<TextRenderer::Line> TextRenderer::Layout(SpriteLibrary& sprites, const std::vector<Run>& runs,
                                                     int pixelSize, bool bold, float maxWidth) {
    std::vector<Line> lines(1);
    for (Run run : runs) {
        if (run.kind == Run::Kind::LineBreak) {
            lines.emplace_back();
            continue;
        }
        run.width = RunWidth(sprites, run, pixelSize, bold);
        Line* line = &lines.back();
        const bool wraps = maxWidth > 0.0f && !line->runs.empty() && run.kind != Run::Kind::Space &&
                           line->width + run.width > maxWidth + 0.5f;
        if (wraps) {
            lines.emplace_back();
            line = &lines.back();
        }
        line->width += run.width;
        line->runs.push_back(std::move(run));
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
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        SpriteImage::Make(renderer_, surface, word.image);
        SDL_FreeSurface(surface);
    }
    return &words_.emplace(std::move(key), word).first->second;
}

void TextRenderer::Draw(Painter& painter, SpriteLibrary& sprites, const std::vector<TextRun>& runs,
                        const Rect& rect, const TextStyle& style) {
    const float requested = std::min(style.fontSize, float(MAX_PIXEL_SIZE));
    if (!(requested >= float(MIN_PIXEL_SIZE)) || runs.empty() || style.color.a <= 0.0f) return;
    const int size = RenderedSize(requested);
    const float k = requested / float(size);
    TTF_Font* font = Font(size, style.bold);
    if (!font) return;

    const auto lines = Layout(sprites, Split(runs), size, style.bold, style.wordWrap ? rect.width / k : 0.0f);
    // Inline sprites keep their own colours, faded with the text.
    const Color spriteTint{1.0f, 1.0f, 1.0f, style.color.a};
    const float fontHeight = float(TTF_FontHeight(font)) * k;
    const float lineHeight = float(TTF_FontLineSkip(font)) * k * style.lineSpacing;
    const float totalHeight = lineHeight * float(lines.size() - 1) + fontHeight;
    const float horizontal = HorizontalFraction(style.alignment);
    const float fromTop = VerticalFractionFromTop(style.alignment);
    float lineTop = rect.YMax() - (rect.height - totalHeight) * fromTop;

    for (const Line& line : lines) {
        float x = rect.x + (rect.width - line.width * k) * horizontal;
        for (const Run& run : line.runs) {
            const float width = run.width * k;
            if (run.kind == Run::Kind::Word) {
                if (const Word* word = RenderedWord(run.text, size, style.bold);
                    word && (word->image.texture || word->image.pixels)) {
                    const float height = float(word->image.height) * k;
                    painter.DrawImage(word->image, {},
                                      {x, lineTop - height, float(word->image.width) * k, height},
                                      style.color);
                }
            } else if (run.kind == Run::Kind::Sprite) {
                const SpriteImage& image = sprites.Get(run.text);
                const float height = fontHeight * SPRITE_HEIGHT_OF_LINE;
                const float bottom = lineTop - fontHeight + (fontHeight - height) * 0.5f;
                painter.DrawImage(image, {}, {x, bottom, width, height}, spriteTint);
            }
            x += width;
        }
        lineTop -= lineHeight;
    }
}

void TextRenderer::EndFrame() {
    ++frame_;
    if (words_.size() <= WORD_CACHE_SOFT_LIMIT) return;
    for (auto it = words_.begin(); it != words_.end();) {
        if (frame_ - it->second.lastUsed > WORD_KEEP_FRAMES) {
            it->second.image.Release();
            it = words_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
