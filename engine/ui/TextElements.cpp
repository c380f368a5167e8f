/*
 * Decodes UTF-8 leniently and builds on that to split rich text into runs and to count, cut and
 * clean text by what a reader sees as one character. DecodeUtf8 is the base; ReadCodePoint adds
 * the joining of surrogate halves, and ForEachTextElement groups the resulting code points with
 * utf8proc's grapheme rules. The counting and trimming functions are thin visitors over
 * ForEachTextElement and work in byte offsets, so their cuts fall between elements. ParseTextRuns
 * works separately, scanning for sprite tags.
 */
#include "engine/ui/TextElements.h"

#include <utf8proc.h>

#include <cctype>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsContinuation(std::string_view text, size_t index) {
    // The bounds test comes first, so a sequence cut off by the end of the text counts as
    // malformed instead of being read past.
    return index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80;
}

// The code point at `index`, moving past it; a surrogate pair written as two encoded halves
// reads as the code point it stands for.
char32_t ReadCodePoint(std::string_view text, size_t& index) {
    const char32_t c = DecodeUtf8(text, index);
    if (!IsHighSurrogate(c) || index >= text.size()) return c;
    // Looks ahead on a copy, so a code point that is not a low half stays unread for the next
    // call.
    size_t next = index;
    const char32_t low = DecodeUtf8(text, next);
    if (!IsLowSurrogate(low)) return c;
    index = next;
    // For example, D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
}

// Visits each text element as [begin, end) byte offsets.
template <class F>
void ForEachTextElement(std::string_view text, F&& visit) {
    size_t index = 0;
    size_t elementStart = 0;
    // Some breaks depend on more than the two neighbouring code points, so utf8proc's state has to
    // survive from one call to the next.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    while (index < text.size()) {
        const size_t at = index;
        const auto c = static_cast<utf8proc_int32_t>(ReadCodePoint(text, index));
        // An element is reported only when the next one begins, and the last one after the loop.
        // An "e" with a two-byte combining accent, then "x", gives [0, 3) and [3, 4).
        if (previous >= 0 && utf8proc_grapheme_break_stateful(previous, c, &state)) {
            visit(elementStart, at);
            elementStart = at;
        }
        previous = c;
    }
    if (previous >= 0) visit(elementStart, text.size());
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
    // Needs at <= text.size(), or the unsigned subtraction wraps. Only the text is lowered, so
    // word must be given in lower case.
    if (text.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    }
    return true;
}

void SkipSpaces(std::string_view text, size_t& i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
}

// Parses a sprite tag starting at `at` (on '<'); on success gives the name and the offset just
// past the closing '>'.
bool ParseSpriteTag(std::string_view text, size_t at, std::string& name, size_t& end) {
    size_t i = at + 1;
    if (!StartsWithNoCase(text, i, "sprite")) return false;
    i += 6;
    // A blank is required here, so a longer word such as "<sprites" is not taken for the tag.
    if (i >= text.size() || (text[i] != ' ' && text[i] != '\t')) return false;
    SkipSpaces(text, i);
    if (!StartsWithNoCase(text, i, "name")) return false;
    i += 4;
    SkipSpaces(text, i);
    if (i >= text.size() || text[i] != '=') return false;
    ++i;
    SkipSpaces(text, i);
    if (i >= text.size()) return false;
    std::string value;
    if (text[i] == '"' || text[i] == '\'') {
        const char quote = text[i++];
        // A quoted name runs to the matching quote and may therefore contain blanks or '>'.
        const size_t close = text.find(quote, i);
        if (close == std::string_view::npos) return false;
        value = std::string(text.substr(i, close - i));
        i = close + 1;
    } else {
        const size_t start = i;
        while (i < text.size() && text[i] != '>' && text[i] != ' ' && text[i] != '\t' && text[i] != '<') ++i;
        value = std::string(text.substr(start, i - start));
    }
    // Other attributes may follow; the tag ends at the next '>' (and must not open another tag).
    while (i < text.size() && text[i] != '>') {
        if (text[i] == '<') return false;
        ++i;
    }
    if (i >= text.size() || value.empty()) return false;
    // The outputs are written only once the whole tag has been accepted.
    name = std::move(value);
    end = i + 1;
    return true;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& index) {
    // The index must be inside the text; callers check this before each read.
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++index;
        return REPLACEMENT;
    }
    for (int k = 1; k < length; ++k) {
        // Only the lead byte is skipped on failure, so a valid character right after a broken
        // sequence is still read.
        if (!IsContinuation(text, index + size_t(k))) {
            ++index;
            return REPLACEMENT;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[index + size_t(k)]) & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 would decode to 0, below 0x80, and instead yields
    // U+FFFD for each of its two bytes.
    if (value < minimum || value > 0x10FFFF) {
        ++index;
        return REPLACEMENT;
    }
    index += size_t(length);
    return value;
}

std::vector<TextRun> ParseTextRuns(std::string_view text, bool richText) {
    std::vector<TextRun> runs;
    auto appendText = [&](std::string_view piece) {
        // Skipping empty pieces avoids blank text runs before, after or between tags.
        if (piece.empty()) return;
        if (runs.empty() || runs.back().kind != TextRun::Kind::Text) runs.push_back(TextRun{});
        runs.back().text += piece;
    };
    if (!richText) {
        appendText(text);
        return runs;
    }
    size_t plainStart = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        std::string name;
        size_t end = 0;
        if (ParseSpriteTag(text, i, name, end)) {
            appendText(text.substr(plainStart, i - plainStart));
            runs.push_back(TextRun{TextRun::Kind::Sprite, {}, std::move(name)});
            // In "a<sprite name=x>b" the tag starts at 1 and ends at 16, giving the runs "a",
            // sprite x and "b".
            plainStart = i = end;
        } else {
            // The '<' stays part of the pending plain text, and the search resumes just after it.
            ++i;
        }
    }
    appendText(text.substr(plainStart));
    return runs;
}

int CountTextElements(std::string_view text) {
    int count = 0;
    ForEachTextElement(text, [&](size_t, size_t) { ++count; });
    return count;
}

// Each run is counted on its own, so a combining mark right after a sprite counts as an element.
int CountTextElements(const std::vector<TextRun>& runs) {
    int count = 0;
    for (const TextRun& run : runs)
        count += run.kind == TextRun::Kind::Sprite ? 1 : CountTextElements(run.text);
    return count;
}

std::string KeepTextElements(std::string_view text, int maxElements) {
    if (maxElements <= 0) return {};
    int count = 0;
    size_t cut = text.size();
    ForEachTextElement(text, [&](size_t begin, size_t) {
        // The element numbered maxElements, counting from zero, is the first to drop: keeping 2 of
        // "abc" cuts at byte 2.
        if (count++ == maxElements && cut == text.size()) cut = begin;
    });
    return std::string(text.substr(0, cut));
}

std::string RemoveLastTextElement(std::string_view text) {
    // Stays 0 for empty text or a single element, and the result is then empty.
    size_t lastStart = 0;
    ForEachTextElement(text, [&](size_t begin, size_t) { lastStart = begin; });
    return std::string(text.substr(0, lastStart));
}

std::string SanitizeUtf8(std::string_view text, bool dropControls) {
    std::string out;
    out.reserve(text.size());
    size_t index = 0;
    while (index < text.size()) {
        char32_t c = ReadCodePoint(text, index);
        // ReadCodePoint has already joined proper pairs, so a half that arrives here is alone and
        // cannot be written as valid UTF-8.
        if (IsHighSurrogate(c) || IsLowSurrogate(c)) c = REPLACEMENT;  // a half without its partner
        // This drops tabs and line breaks too.
        if (dropControls && (c < 0x20 || c == 0x7F)) continue;
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace engine
