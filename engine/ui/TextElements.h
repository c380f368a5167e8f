#pragma once
// UTF-8 text as the user sees it: runs of text and inline sprites, and text elements (a base
// character with the combining marks that follow it, or one inline sprite).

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

// Combining marks: U+0300-036F, U+1AB0-1AFF, U+1DC0-1DFF, U+20D0-20FF, U+FE20-FE2F.
bool IsCombiningMark(char32_t codePoint);

// Reads one code point at `index` and moves past it. Malformed bytes read as U+FFFD, one byte
// at a time; encoded surrogate halves are returned as they are (so a pair can be recognised).
char32_t DecodeUtf8(std::string_view text, size_t& index);

// Text elements of plain text.
int CountTextElements(std::string_view text);
// Text elements of runs: each sprite counts one.
int CountTextElements(const std::vector<TextRun>& runs);

// The first `maxElements` text elements of `text` (all of it when it has fewer).
std::string KeepTextElements(std::string_view text, int maxElements);
// `text` without its last text element.
std::string RemoveLastTextElement(std::string_view text);
// Valid UTF-8 for any input: malformed bytes become U+FFFD; with `dropControls`, characters
// below U+0020 and U+007F are removed.
std::string SanitizeUtf8(std::string_view text, bool dropControls = false);

}  // namespace engine
