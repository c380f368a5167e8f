#pragma once
// UTF-8 text as the user sees it: runs of text and inline sprites, and text elements (a
// character together with its combining marks, or one inline sprite). Text elements are the
// extended grapheme clusters of Unicode (utf8proc's rules), so a letter keeps its marks, a
// syllable its vowel signs and an emoji its variation selector.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;        // UTF-8, for text runs
    std::string spriteName;  // for sprite runs

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` at `<sprite name=X>` tags (the name may be quoted; other attributes are ignored).
// Without rich text, or for anything that is not a well-formed sprite tag, the text stays as is.
std::vector<TextRun> ParseTextRuns(std::string_view text, bool richText = true);

// Reads one code point at `index` and moves past it. Malformed bytes read as U+FFFD, one byte
// at a time; encoded surrogate halves are returned as they are (so a pair can be recognised).
char32_t DecodeUtf8(std::string_view text, size_t& index);

// Text elements of plain text. A surrogate pair written as two encoded halves counts as the
// character it stands for; each malformed byte is an element of its own.
int CountTextElements(std::string_view text);
// Text elements of runs: each sprite counts one.
int CountTextElements(const std::vector<TextRun>& runs);

// The first `maxElements` text elements of `text` (all of it when it has fewer): a cut never
// parts a character from its marks.
std::string KeepTextElements(std::string_view text, int maxElements);
// `text` without its last text element.
std::string RemoveLastTextElement(std::string_view text);
// Valid UTF-8 for any input: malformed bytes become U+FFFD; with `dropControls`, characters
// below U+0020 and U+007F are removed.
std::string SanitizeUtf8(std::string_view text, bool dropControls = false);

}  // namespace engine
