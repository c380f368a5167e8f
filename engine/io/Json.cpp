/*
 * Turns text into Json values by two routes and dumps them back to text. ParseJson relies on
 * nlohmann's parser and converts its exceptions into false plus a message. ParseSavedJson runs
 * SavedJsonParser, which moves one cursor, pos_, through the text: ParseValue picks a reader by
 * the first character, objects and arrays recurse through it, and a Fail records its message and
 * unwinds the callers with false. Strings with broken encoding and numbers too large for a double
 * become discarded values while reading goes on, and HoldsDiscardedValue finds them afterwards.
 */
#include "engine/io/Json.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";
// Objects up to this size find duplicate member names by a scan; larger ones keep an index.
constexpr size_t SCANNED_OBJECT_SIZE = 16;

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
size_t Utf8SequenceLength(std::string_view bytes) {
    // Positions past the end read as 0, which is no continuation byte, so a sequence cut off by
    // the end of the text fails without separate length checks.
    const auto byte = [&](size_t i) { return i < bytes.size() ? uint8_t(bytes[i]) : uint8_t(0); };
    const auto continuation = [](uint8_t b) { return b >= 0x80 && b <= 0xBF; };
    const uint8_t lead = byte(0);
    // Leads 0xC0 and 0xC1 are left out because they could only spell ASCII in two bytes, an
    // overlong form.
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0 the second byte starts at 0xA0 to refuse overlong forms; after 0xED it stops
        // at 0x9F to refuse the surrogates U+D800 to U+DFFF.
        const uint8_t low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return byte(1) >= low && byte(1) <= high && continuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After 0xF0 the second byte starts at 0x90, again against overlong forms; after 0xF4 it
        // stops at 0x8F, because U+10FFFF is the last code point.
        const uint8_t low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return byte(1) >= low && byte(1) <= high && continuation(byte(2)) && continuation(byte(3)) ? 4 : 0;
    }
    return 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A recursive-descent reader of JSON text into ordered JSON values, tolerant of values that are
// well-formed but can't be held, strict about everything else.
class SavedJsonParser {
public:
    explicit SavedJsonParser(std::string_view text) : text_(text) {}

    // Builds into a local, so `out` changes only when the whole text was read. Anything but
    // whitespace after the value is an error: "1 2" fails at column 3.
    bool Parse(Json& out, std::string& error) {
        Json value;
        SkipWhitespace();
        bool parsed = ParseValue(value, 0);
        if (parsed) {
            SkipWhitespace();
            if (pos_ < text_.size()) parsed = Fail("unexpected text after the value");
        }
        if (!parsed) {
            error = error_;
            return false;
        }
        out = std::move(value);
        error.clear();
        return true;
    }

private:
    // Line and column are counted from the start only on failure, so normal reading doesn't track
    // them. Columns count bytes, not characters. It returns false so that callers can pass the
    // result straight on.
    bool Fail(std::string_view what) {
        size_t line = 1, column = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error_ = "syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
        error_.append(what);
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' given at the end matches no token, so callers can compare without testing AtEnd
    // first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipWhitespace() {
        while (!AtEnd() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Expects whitespace to be skipped already. `depth` is the number of containers around the
    // value, so the outermost object or array is checked as depth 1.
    bool ParseValue(Json& out, int depth) {
        if (AtEnd()) return Fail("unexpected end of the text");
        switch (text_[pos_]) {
            case '{':
                return ParseObject(out, depth + 1);
            case '[':
                return ParseArray(out, depth + 1);
            case '"': {
                std::string text;
                bool valid = true;
                if (!ParseString(text, valid)) return false;
                // A badly encoded string was still read to its closing quote, so the cursor is in
                // the right place and only this value is lost.
                out = valid ? Json(std::move(text)) : Json(Json::value_t::discarded);
                return true;
            }
            case 't':
                return ParseWord("true", true, out);
            case 'f':
                return ParseWord("false", false, out);
            case 'n':
                return ParseWord("null", nullptr, out);
            default:
                if (text_[pos_] == '-' || IsDigit(text_[pos_])) return ParseNumber(out);
                return Fail("unexpected character");
        }
    }

    bool ParseWord(std::string_view word, Json value, Json& out) {
        // Compares just the word's own length; in "truex" the x is left over and the caller
        // refuses it as unexpected text or a missing separator.
        if (text_.substr(pos_, word.size()) != word) return Fail("unexpected word");
        pos_ += word.size();
        out = std::move(value);
        return true;
    }

    bool ParseObject(Json& out, int depth) {
        // Checked before going deeper, which bounds the recursion and with it the stack that
        // nested input can use.
        if (depth > MAX_SAVED_JSON_DEPTH) return Fail("nested too deeply");
        ++pos_;
        out = Json::object();
        // The ordered object is a vector of pairs underneath. Working on that vector avoids the
        // object's own linear search on each insertion, but leaves AddMember responsible for
        // keeping names unique.
        auto& members = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
        std::unordered_map<std::string, size_t> index;
        SkipWhitespace();
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipWhitespace();
            // A name is required after a comma too, so the trailing comma in {"a":1,} fails here.
            if (Peek() != '"') return Fail("expected a member name");
            std::string name;
            bool nameValid = true;
            if (!ParseString(name, nameValid)) return false;
            SkipWhitespace();
            if (Peek() != ':') return Fail("expected ':' after a member name");
            ++pos_;
            SkipWhitespace();
            Json value;
            if (!ParseValue(value, depth)) return false;
            // A name that couldn't be decoded is kept in its repaired form, but its value is
            // discarded so that the damage shows up in HoldsDiscardedValue.
            if (!nameValid) value = Json(Json::value_t::discarded);
            AddMember(members, index, std::move(name), std::move(value));
            SkipWhitespace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    // A repeated name keeps its first place and takes the later value, as nlohmann's reader does.
    static void AddMember(Json::object_t::Container& members, std::unordered_map<std::string, size_t>& index,
                          std::string name, Json value) {
        // The first 16 distinct members are added by scanning. The 17th finds the index empty,
        // fills it with positions 0 to 15 and then goes in as 16; later members keep it in step
        // because none are removed.
        if (members.size() < SCANNED_OBJECT_SIZE) {
            for (auto& member : members) {
                if (member.first == name) {
                    member.second = std::move(value);
                    return;
                }
            }
        } else {
            if (index.empty()) {
                for (size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
            }
            // emplace doesn't overwrite, so a repeated name yields its first position. The name is
            // copied, not moved, because the append below still needs it.
            auto [it, added] = index.emplace(name, members.size());
            if (!added) {
                members[it->second].second = std::move(value);
                return;
            }
        }
        members.emplace_back(std::move(name), std::move(value));
    }

    bool ParseArray(Json& out, int depth) {
        if (depth > MAX_SAVED_JSON_DEPTH) return Fail("nested too deeply");
        ++pos_;
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        SkipWhitespace();
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipWhitespace();
            Json value;
            // A trailing comma as in [1,] ends up here, where ']' is refused as an unexpected
            // character.
            if (!ParseValue(value, depth)) return false;
            elements.push_back(std::move(value));
            SkipWhitespace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Decodes a string; bytes that are not UTF-8 and lone surrogates become U+FFFD and clear
    // `valid`.
    bool ParseString(std::string& out, bool& valid) {
        // Steps over the opening quote, which the caller has already checked.
        ++pos_;
        while (true) {
            // Plain ASCII is copied in whole runs; the run stops at a quote, a backslash, a
            // control character or a byte of 0x80 and above, each handled below.
            const size_t runStart = pos_;
            while (!AtEnd()) {
                const auto c = uint8_t(text_[pos_]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            out.append(text_.substr(runStart, pos_ - runStart));
            if (AtEnd()) return Fail("unterminated text");
            const auto c = uint8_t(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return Fail("control character in text");
            if (c == '\\') {
                if (!ParseEscape(out, valid)) return false;
                continue;
            }
            if (const size_t length = Utf8SequenceLength(text_.substr(pos_))) {
                out.append(text_.substr(pos_, length));
                pos_ += length;
            } else {
                // Skips a single byte, so reading picks up again at the next possible start. The
                // bytes E2 82 before a closing quote give two replacement characters, and the
                // quote still ends the string.
                out.append(REPLACEMENT_CHARACTER);
                valid = false;
                ++pos_;
            }
        }
    }

    bool ParseEscape(std::string& out, bool& valid) {
        ++pos_;
        if (AtEnd()) return Fail("unterminated text");
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                // Steps back onto the unknown character so that the reported column points at it.
                --pos_;
                return Fail("unknown escape");
        }
        uint32_t code = 0;
        if (!ParseHex4(code)) return false;
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const size_t afterHigh = pos_;
            pos_ += 2;
            uint32_t low = 0;
            if (!ParseHex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            pos_ = afterHigh;  // the second escape stands on its own
        }
        // Reached by a low surrogate on its own or a high one without its partner; UTF-8 has no
        // valid form for either.
        if (code >= 0xD800 && code <= 0xDFFF) {
            out.append(REPLACEMENT_CHARACTER);
            valid = false;
            return true;
        }
        AppendUtf8(out, code);
        return true;
    }

    bool ParseHex4(uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            // Needs four digits: at the end of the text Peek gives '\0', HexValue answers -1, and
            // the short escape fails.
            const int digit = HexValue(Peek());
            if (digit < 0) return Fail("bad \\u escape");
            code = code * 16 + uint32_t(digit);
            ++pos_;
        }
        return true;
    }

    bool ParseNumber(Json& out) {
        const size_t start = pos_;
        if (Peek() == '-') ++pos_;
        // Nothing may follow a leading zero as part of the whole number: "01" reads as 0 and
        // leaves the 1 for the caller to refuse.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) ++pos_;
        } else {
            return Fail("bad number");
        }
        // Judged by spelling, not by value: "1.0" and "1e2" become doubles although they are
        // integral.
        bool whole = true;
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) return Fail("bad number");
            while (IsDigit(Peek())) ++pos_;
            whole = false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) return Fail("bad number");
            while (IsDigit(Peek())) ++pos_;
            whole = false;
        }
        const std::string_view token = text_.substr(start, pos_ - start);
        const char* first = token.data();
        const char* last = token.data() + token.size();
        // Whole numbers as nlohmann keeps them: unsigned when not negative; a whole number too
        // large for 64 bits is read as a double.
        if (whole && token[0] == '-') {
            int64_t value = 0;
            // Out-of-range input falls through to the double below: -9223372036854775808 still
            // fits, one less doesn't.
            if (auto [end, result] = std::from_chars(first, last, value);
                result == std::errc() && end == last) {
                out = value;
                return true;
            }
        } else if (whole) {
            uint64_t value = 0;
            // Holds up to 18446744073709551615; anything larger takes the double path as well.
            if (auto [end, result] = std::from_chars(first, last, value);
                result == std::errc() && end == last) {
                out = value;
                return true;
            }
        }
        // strtod follows the process locale, where the decimal mark may be a comma. A fixed "C"
        // locale, made once and kept, always reads the dot.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        // strtod_l needs a terminating zero, which a view into the middle of the text doesn't
        // have.
        const std::string copy(token);
        const double value = strtod_l(copy.c_str(), nullptr, cLocale);
        // Too small rounds to zero, as it should; too large can't be held.
        out = std::isfinite(value) ? Json(value) : Json(Json::value_t::discarded);
        return true;
    }

    // A view, not a copy: the caller's text must outlive the parser.
    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
    try {
        // Parsed into a local first, so an exception leaves `out` unchanged.
        Json parsed = Json::parse(text.begin(), text.end());
        out = std::move(parsed);
        error.clear();
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
}

bool ParseSavedJson(std::string_view text, Json& out, std::string& error) {
    // The parser would refuse the mark as an unexpected character; removing it first also keeps it
    // out of the reported columns.
    if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
    return SavedJsonParser(text).Parse(out, error);
}

// Searches depth first and stops at the first hit. Iterating an object visits its member values;
// other scalars and empty containers give false.
bool HoldsDiscardedValue(const Json& value) {
    if (value.is_discarded()) return true;
    if (value.is_structured()) {
        for (const Json& inner : value) {
            if (HoldsDiscardedValue(inner)) return true;
        }
    }
    return false;
}

std::string DumpJson(const Json& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
