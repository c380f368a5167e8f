#pragma once
// UTF-8 encoding of one code point, shared by the JSON reader and the text layout.

#include <string>

namespace engine {

// Appends `code` as one to four UTF-8 bytes; the caller passes a valid code point.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace engine
