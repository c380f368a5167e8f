#pragma once
// JSON with members kept in the order they were added. Reading accepts a UTF-8 byte order mark
// and never throws; writing gives UTF-8 without one.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// False with a one-line reason in `error` (and `out` untouched) when the text is not JSON.
bool ParseJson(std::string_view text, Json& out, std::string& error);

// For files the game saved, which a crash, a disk or a player may have damaged. Like ParseJson,
// but a value that is well-formed yet can't be held (a number beyond the range of a double, text
// that is not UTF-8 or holds a lone surrogate) reads as a discarded value in its place, so that
// a reader can drop that one item and keep the rest; a member name that is not UTF-8 is kept
// with U+FFFD in place of the bad bytes, its value discarded. Objects with many members read in
// linear time (nlohmann's ordered objects take quadratic time). Nesting deeper than
// MAX_SAVED_JSON_DEPTH fails.
bool ParseSavedJson(std::string_view text, Json& out, std::string& error);
inline constexpr int MAX_SAVED_JSON_DEPTH = 256;

// Whether the value or anything inside it is discarded (see ParseSavedJson).
bool HoldsDiscardedValue(const Json& value);

// Compact by default; indented uses two spaces. Invalid UTF-8 in strings is replaced, not thrown.
std::string DumpJson(const Json& value, bool indented = false);

}  // namespace engine
