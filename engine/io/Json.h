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

// Compact by default; indented uses two spaces. Invalid UTF-8 in strings is replaced, not thrown.
std::string DumpJson(const Json& value, bool indented = false);

}  // namespace engine
